// Fuzzes the reader of the help texts MESSAGE.TXT: every section the program
// shows, with keys enough for the pauses inside them.
#include "console/help_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    fuzz::EnterFuzzDir();
    fuzz::WriteInput(MessageFileName, data, size);
    fuzz::FuzzGame fg(std::string(64, 'x'));
    try {
        for (const char* section : {"SIGNON", "HISTORY", "STRUCTURE", "QUALITIES", "OPERATION"})
            ShowHelpSection(*fg.g, section);
    } catch (const ProgramExit&) {
        // a file of more pauses than keys
    }
    return 0;
}
