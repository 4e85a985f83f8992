// Fuzzes the replay of a stored game through the real program: the input is
// the history file, replayed by "2- Continue last game" to its end through the
// commit step and the bookkeeping, then a take-back, and quit, which writes
// the history again.  The board check runs after every move.
#include <filesystem>

#include "console/stages.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    fuzz::EnterFuzzDir();
    std::filesystem::create_directories("gam");
    fuzz::WriteInput("gam/TEMPHIST.GAM", data, size);
    // Sign-on, Black replays the last game, every move, Enter after "Found
    // EOF ", both colours to people, a take-back, halt and quit.
    fuzz::FuzzGame fg("0821"
                      "79999<Enter>"
                      "<Enter>"
                      "77W<Enter>87B<Enter>"
                      "1"
                      "9"
                      "0"
                      "0");
    try {
        RunMainCycle(*fg.g);
    } catch (const ProgramExit&) {
        // quit, or the keys ran out where play stopped early
    }
    return 0;
}
