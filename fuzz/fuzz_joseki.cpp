// Fuzzes the joseki library loader and the decoding of each stored line.
#include "fuzz_support.h"
#include "movegen/joseki_library.h"
#include "records/joseki_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    fuzz::EnterFuzzDir();
    fuzz::WriteInput(JosekiFileName, data, size);
    fuzz::FuzzGame fg;
    Game& g = *fg.g;
    LoadJoseki(g);
    MoveRec r;
    int16_t x = 0, y = 0;
    std::string comment;
    for (int n = 0; n <= MaxJosekiLines + 1; ++n) {
        ReadJosekiLine(g, n, r, x, y, comment);
        if (x < 0 || x > BoardSize) __builtin_trap();
        JosekiMoveAt(g, n);
    }
    return 0;
}
