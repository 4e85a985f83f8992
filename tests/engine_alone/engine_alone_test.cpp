// The engine stands alone: this program links only the board, the analysis
// and the move generation (no records, no display, no console, no curses).
// The machine plays both colours through the same machine move as the
// console and GTP, and the board is checked after every move.
#include <gtest/gtest.h>

#include <string>

#include "board/rules.h"
#include "movegen/engine.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_move.h"

namespace go {
namespace {

// A trace that draws nothing and keeps every consistency message, so that a
// fault of the tables fails the test instead of waiting for a key.
class SilentTrace : public EngineTrace {
  public:
    void Consistency(const std::string& text, int) override { messages += text; }
    std::string messages;
};

TEST(EngineAlone, MachineAgainstMachinePlaysASoundGame) {
    SilentTrace trace;
    Engine e(trace);
    e.Random.Seed(20261219);
    ResetEngine(e); // a new game, as a start-up makes it
    ASSERT_TRUE(ReadJosekiLibrary(e, GOGAME_SOURCE_DIR "/data/JOSEKI.JOS"));

    constexpr int Moves = 160;
    int stones = 0, passes = 0;
    for (int n = 1; n <= Moves; ++n) {
        const Point p = ChooseMachineMove(e);
        ASSERT_TRUE(trace.messages.empty()) << "move " << n << ": " << trace.messages;
        if (p.X != 0) {
            ASSERT_TRUE(LegalMove(e, p.X, p.Y)) << "move " << n << " at " << p.X << "," << p.Y;
            ++stones;
        } else {
            ++passes;
        }
        MakeStoredMove(e, p.X, p.Y, static_cast<int16_t>(e.b.MoveNum + 1));
        ASSERT_EQ(BoardProblem(e.b), "") << "after move " << n;
    }
    EXPECT_EQ(e.b.MoveListNext - 1, Moves);
    // A real game: the machine keeps finding moves, and captures stay counted.
    EXPECT_GT(stones, Moves * 3 / 4) << passes << " passes";
    int onBoard = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) onBoard += e.b.BanMap(x, y) != Empty;
    EXPECT_EQ(onBoard + e.b.CapByBlack + e.b.CapByWhite, stones);
}

} // namespace
} // namespace go
