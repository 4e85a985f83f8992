// Tests of the game clocks: reading the time of day and the time arithmetic.
#include <gtest/gtest.h>

#include "play/clocks.h"
#include "test_support.h"

namespace go {
namespace {

// Makes a time of day.
TimeRec T(int h, int m, int s, int hs = 0) {
    TimeRec t;
    t.Hour = static_cast<int16_t>(h);
    t.Minute = static_cast<int16_t>(m);
    t.Second = static_cast<int16_t>(s);
    t.Hundredths = static_cast<int16_t>(hs);
    return t;
}

// Formats hours, minutes and seconds (and hundredths) for comparison.
std::string Text(const TimeRec& t) {
    return std::to_string(t.Hour) + ":" + std::to_string(t.Minute) + ":" +
           std::to_string(t.Second) + "." + std::to_string(t.Hundredths);
}

TEST(ClocksTest, ReadClockTakesTheTimeOfDayFromThePlatform) {
    HeadlessOptions opts;
    opts.clockMs = ((13L * 60 + 7) * 60 + 42) * 1000 + 370;
    test::TestGame tg("", opts);
    TimeRec t;
    ReadClock(*tg, t);
    EXPECT_EQ(Text(t), "13:7:42.37");
    tg.plat.Delay(2500);
    ReadClock(*tg, t);
    EXPECT_EQ(Text(t), "13:7:44.87");
}

struct TimeCase {
    TimeRec a, b;
    const char* expected;
};

TEST(ClocksTest, SubtractTimeBorrowsAndLeavesHundredths) {
    const TimeCase cases[] = {
        {T(10, 5, 3), T(9, 59, 58), "0:5:5.0"},
        {T(10, 0, 1, 5), T(10, 0, 0, 95), "0:0:1.5"}, // hundredths ignored: one second
        {T(12, 30, 0), T(12, 30, 0), "0:0:0.0"},
        {T(0, 0, 10), T(23, 59, 50), "0:0:20.0"},  // across midnight
        {T(1, 15, 0), T(22, 45, 30), "2:29:30.0"}, // across midnight
        {T(0, 0, 0), T(23, 59, 59), "0:0:1.0"},
    };
    for (const TimeCase& c : cases) {
        TimeRec a = c.a;
        SubtractTime(a, c.b);
        EXPECT_EQ(Text(a), c.expected) << Text(c.a) << " - " << Text(c.b);
    }
}

TEST(ClocksTest, AddTimeCarriesOncePerField) {
    const TimeCase cases[] = {
        {T(0, 0, 45), T(0, 0, 15), "0:1:0.0"},
        {T(0, 59, 30), T(0, 0, 30), "1:0:0.0"},
        {T(2, 10, 20, 33), T(0, 49, 39), "2:59:59.33"},
        {T(25, 0, 0), T(1, 30, 0), "26:30:0.0"}, // totals are not wrapped at a day
    };
    for (const TimeCase& c : cases) {
        TimeRec a = c.a;
        AddTime(a, c.b);
        EXPECT_EQ(Text(a), c.expected) << Text(c.a) << " + " << Text(c.b);
    }
}

TEST(ClocksTest, AMoveAcrossMidnightAddsItsTrueLengthToTheTotal) {
    TimeRec total = T(0, 10, 0);
    TimeRec now = T(0, 1, 0);
    SubtractTime(now, T(23, 58, 30));
    AddTime(total, now);
    EXPECT_EQ(Text(total), "0:12:30.0");
}

} // namespace
} // namespace go
