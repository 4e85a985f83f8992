// Fuzzes the SGF reader: every point it gives back is on the board.
#include <cstddef>
#include <cstdint>
#include <string>

#include "records/sgf_reader.h"

// Hands the raw bytes to ReadSgf in memory, with no working folder or game to set up. Input it
// rejects ends the run normally; in an accepted game, a coordinate outside 1..BoardSize traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    SgfGame game;
    std::string reason;
    if (!ReadSgf(std::string(reinterpret_cast<const char*>(data), size), game, reason)) return 0;
    auto onBoard = [](int x, int y) {
        return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize;
    };
    // A move at (0, 0) is let through; setup stones get no such exception.
    for (const SgfMove& m : game.Moves)
        if (!(m.X == 0 && m.Y == 0) && !onBoard(m.X, m.Y)) __builtin_trap();
    for (const Point& p : game.BlackSetup)
        if (!onBoard(p.X, p.Y)) __builtin_trap();
    for (const Point& p : game.WhiteSetup)
        if (!onBoard(p.X, p.Y)) __builtin_trap();
    return 0;
}
