// The game log: created empty at start-up, written only while logging is on,
// with its header line before the first logged line.
#include <gtest/gtest.h>

#include "records/game_log.h"
#include "test_support.h"

namespace go::test {
namespace {

TEST(GameLog, NothingIsWrittenWhileLoggingIsOff) {
    InFreshDir d("LogOff");
    TestGame tg;
    OpenGameLog(*tg);
    LogLine(*tg, "not written");
    CloseGameLog(*tg);
    EXPECT_EQ(ReadFile(d.dir + "/GameLog.log"), "");
}

TEST(GameLog, HeaderComesBeforeTheFirstLoggedLine) {
    InFreshDir d("LogHeader");
    TestGame tg;
    OpenGameLog(*tg);
    tg->fileRec.LogDate = {1989, 10, 10};
    LogLine(*tg, "before");
    tg->LogOn = true;
    LogLine(*tg, "Handicap assigned: 2");
    LogText(*tg, "Game stage is ");
    LogLine(*tg, "361");
    CloseGameLog(*tg);
    EXPECT_EQ(ReadFile(d.dir + "/GameLog.log"),
              "******  Log of game played on 10 10 1989  ******\n\nHandicap assigned: 2\nGame "
              "stage is 361\n");
}

TEST(GameLog, StartingAgainEmptiesTheLog) {
    InFreshDir d("LogEmptied");
    WriteFile(d.dir + "/GameLog.log", "old game\n");
    TestGame tg;
    OpenGameLog(*tg);
    CloseGameLog(*tg);
    EXPECT_EQ(ReadFile(d.dir + "/GameLog.log"), "");
}

} // namespace
} // namespace go::test
