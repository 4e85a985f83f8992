// Fuzzes the reader of the list of stored games GAME.LST through the file
// selection menu, and the addition of a stored game's line to it: the first
// byte gives the number of menu keys, the bytes after it the keys, and the
// rest is the list.
#include "console/game_list.h"
#include "fuzz_support.h"
#include "records/game_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    fuzz::EnterFuzzDir();
    size_t keyCount = size > 0 ? data[0] % 16 : 0;
    if (keyCount + 1 > size) keyCount = size > 0 ? size - 1 : 0;
    std::string keys;
    for (size_t i = 1; i <= keyCount; ++i) keys += static_cast<char>('0' + data[i] % 10);
    keys += "1";
    const size_t skip = size > 0 ? keyCount + 1 : 0;
    fuzz::WriteInput(GameListName, data + skip, size - skip);
    fuzz::FuzzGame fg(keys);
    std::string name;
    try {
        SelectGameFile(*fg.g, name);
    } catch (const ProgramExit&) {
        return 0; // the keys ran out before a choice
    }
    if (name.size() > 8) __builtin_trap();
    // A game is added at the end, or the list is left as it was.
    const std::string text(reinterpret_cast<const char*>(data + skip), size - skip);
    bool added = false;
    const std::string longer = AddToGameList(text, {"FUZZ", "A - B"}, added);
    if (!added && longer != text) __builtin_trap();
    if (added && longer.rfind("FUZZ     A - B") == std::string::npos) __builtin_trap();
    return 0;
}
