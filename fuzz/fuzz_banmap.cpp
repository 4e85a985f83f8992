// Fuzzes the reader of the position file BANMAP (debug "5- Read in stuff"),
// then draws the position it loaded.
#include "display/board_draw.h"
#include "display/debug_displays.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    fuzz::EnterFuzzDir();
    fuzz::WriteInput("BANMAP", data, size);
    fuzz::FuzzGame fg;
    ReadBanmap(*fg.g);
    DrawBoard(*fg.g);
    return 0;
}
