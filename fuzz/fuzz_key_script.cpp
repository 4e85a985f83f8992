// Fuzzes the headless key script: its parser, and the platform reading every
// key, pause, dump and signal of a script that parses.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    fuzz::EnterFuzzDir();
    std::deque<ScriptToken> tokens;
    try {
        tokens = ParseKeyScript(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const ScriptError&) {
        return 0;
    }
    HeadlessOptions opts;
    opts.maxVirtualMs = 1000000;
    HeadlessPlatform plat(std::move(tokens), opts);
    try {
        for (;;) {
            if (plat.KeyPressed()) plat.ReadKey();
            plat.Delay(10);
            plat.ReadKey();
        }
    } catch (const ProgramExit&) {
    } catch (const SignalExit&) {
    }
    return 0;
}
