// The moves as every front end makes them: what the play observer is told
// and in which order (the console draws and waits at these moments), and a
// GTP session that makes moves without drawing anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gtp/gtp_engine.h"
#include "play/move_making.h"
#include "play/play_observer.h"
#include "test_support.h"

namespace go::test {
namespace {

// Writes down every event as a short line.
class RecordingObserver : public PlayObserver {
  public:
    std::vector<std::string> events;
    void CommitBegins() override { events.push_back("commit"); }
    void StonePlaced(int x, int y) override { events.push_back("stone " + Name(x, y)); }
    void StoneTone() override { events.push_back("tone"); }
    void Atari(int units) override { events.push_back("atari " + std::to_string(units)); }
    void Panel(int) override { events.push_back("panel"); }
    void Comment(const std::string& c) override { events.push_back("comment " + c); }
    void MovePause(bool quick) override { events.push_back(quick ? "pause quick" : "pause"); }
    void PointDrawn(int x, int y) override { events.push_back("plain " + Name(x, y)); }
    void MoveRefused(int x, int y) override { events.push_back("refused " + Name(x, y)); }
    void StoredGameEnded() override { events.push_back("end of game"); }

  private:
    static std::string Name(int x, int y) {
        return x == 0 ? "pass" : std::string(1, ColLetters[x]) + std::to_string(y);
    }
};

// Black at A2 takes the White stone at A1 and leaves the one at A3 in atari.
void SetCaptureAndAtari(Game& g) {
    SetDiagram(g, {
                      "OX",
                      "..",
                      "OX",
                  });
    g.b.SideToMove = Black;
    g.b.Opponent = White;
}

// Commits and makes the move at (x, y) for Black, recording the events.
std::vector<std::string> MakeMove(Game& g, int x, int y, const std::string& comment = " ") {
    RecordingObserver view;
    g.sh.MoveX = static_cast<int16_t>(x);
    g.sh.MoveY = static_cast<int16_t>(y);
    if (CommitStep(g, view)) Bookkeeping(g, view, comment);
    return view.events;
}

TEST(MoveMaking, ObserverHearsAMoveInTheTurnLoopsOrder) {
    struct Case {
        const char* what;
        int x, y;
        bool replay;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"a capture with atari",
         1,
         2,
         false,
         {"commit", "stone A2", "tone", "atari 1", "panel", "pause", "plain A2"}},
        {"a pass", 0, 0, false, {"commit", "panel", "panel", "pause"}},
        {"an occupied point", 1, 1, false, {"commit", "refused A1"}},
        {"a replayed move at the end of its game",
         1,
         2,
         true,
         {"commit", "stone A2", "tone", "atari 1", "panel", "comment a note", "pause quick",
          "plain A2", "panel", "end of game"}},
        {"a replayed move on an occupied point", 1, 1, true, {"commit", "panel", "refused A1"}},
    };
    for (const Case& c : cases) {
        TestGame tg;
        SetCaptureAndAtari(*tg);
        if (c.replay) tg->sh.BlackPlayer = OldFile;
        EXPECT_EQ(MakeMove(*tg, c.x, c.y, "a note"), c.events) << c.what;
    }
}

TEST(MoveMaking, TakeBackDrawsThePointAndThePanel) {
    TestGame tg;
    SetCaptureAndAtari(*tg);
    // The diagram is a position laid without a move list, as one read from
    // BANMAP is, so the take-back's replay of the move list cannot check it.
    tg->b.LoadedPosition = true;
    MakeMove(*tg, 1, 2);
    RecordingObserver view;
    TakeBack(*tg, view);
    EXPECT_EQ(view.events, (std::vector<std::string>{"plain A2", "panel"}));
    EXPECT_EQ(tg->b.BanMap(1, 1), White) << "the captured stone is back";
}

TEST(MoveMaking, GtpMakesAndTakesBackMovesWithoutDrawing) {
    GtpSession s(1);
    ASSERT_TRUE(GtpPlay(s, Black, 4, 4));
    ASSERT_TRUE(GtpPlay(s, White, 16, 16));
    ASSERT_FALSE(GtpPlay(s, Black, 4, 4)) << "an occupied point";
    ASSERT_TRUE(GtpPlay(s, Black, 0, 0));
    ASSERT_TRUE(GtpUndo(s));
    ASSERT_TRUE(GtpUndo(s));
    for (int r = 1; r <= ScreenRows; ++r)
        EXPECT_EQ(s.g().scr().RowBytes(r).find_first_not_of(' '), std::string::npos)
            << "row " << r << ": " << s.g().scr().RowBytes(r);
}

} // namespace
} // namespace go::test
