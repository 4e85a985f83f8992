// The snapshot a GTP command is put back from: every slice of the state
// (the engine, the game's state, the record of its files, GTP's own) comes
// back whole, the engine keeps its trace, and the scratch tables are not
// carried.
#include <gtest/gtest.h>

#include "gtp/gtp_engine.h"
#include "movegen/engine.h"

namespace go {
namespace {

TEST(GtpSnapshot, PutsEverySliceBackWhole) {
    GtpSession s(7);
    ASSERT_TRUE(GtpPlay(s, Black, 4, 4));
    Session& g = s.g();
    TakeSnapshot(s);
    const double draw = EngineRandom(g.Random).Uniform();

    // One field of each slice, none of them named by the snapshot.
    ASSERT_TRUE(GtpPlay(s, White, 16, 16));
    g.b.MeritMap(3, 3) = 99;
    g.an.HighWater = 77;
    g.mv.CandMerit[2] = 55;
    g.op.Corners[2].Taken = true;
    g.DebugOn = true;
    g.Random.Uniform();
    g.sh.GameHeader[5].Value = "6.5";
    g.fileRec.Errors.push_back("a file error");
    s.gtp.Clock.MainTime = 300;
    s.gtp.Komi = 6.5;
    RestoreSnapshot(s);

    EXPECT_EQ(g.b.BanMap(16, 16), Empty);
    EXPECT_EQ(g.b.MoveListNext, 2);
    EXPECT_EQ(g.b.MeritMap(3, 3), 0);
    EXPECT_EQ(g.an.HighWater, 0);
    EXPECT_EQ(g.mv.CandMerit[2], 0);
    EXPECT_FALSE(g.op.Corners[2].Taken);
    EXPECT_FALSE(g.DebugOn);
    EXPECT_EQ(g.Random.Uniform(), draw) << "the generator is put back";
    EXPECT_EQ(g.sh.GameHeader[5].Value, "");
    EXPECT_TRUE(g.fileRec.Errors.empty());
    EXPECT_EQ(s.gtp.Clock.MainTime, 0);
    EXPECT_EQ(s.gtp.Komi, 0.0);
    EXPECT_EQ(g.tracer, &g.quiet) << "the engine keeps reporting to the session's trace";
}

TEST(GtpSnapshot, ScratchTablesAreNotCarried) {
    GtpSession s(7);
    Session& g = s.g();
    g.mv.UnitScratch[1].Size = 5;
    Engine copy = g.EngineCopy();
    EXPECT_EQ(copy.mv.UnitScratch[1].Size, 0) << "a copy starts with a fresh table";
    copy.mv.UnitScratch[1].Size = 3;
    static_cast<Engine&>(g) = copy;
    g.tracer = &g.quiet;
    EXPECT_EQ(g.mv.UnitScratch[1].Size, 5) << "an assignment leaves the table as it was";
    UnitTable filled{};
    filled[1].Size = 9;
    g.mv.UnitScratch = filled;
    EXPECT_EQ(g.mv.UnitScratch[1].Size, 9) << "a table of the wrapped type fills it";
}

} // namespace
} // namespace go
