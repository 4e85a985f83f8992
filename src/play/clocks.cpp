// The game clocks: the time of day and the sums and differences of times.
#include "play/clocks.h"

#include "records/session.h"

namespace go {

// Reads the time of day from the platform clock into t.
void ReadClock(Session& g, TimeRec& t) {
    t = g.plat.TimeOfDay();
}

// Subtracts b from a in hours, minutes and seconds; a difference that crosses
// midnight gets the 24 hours it lost back, so the move is charged its length.
void SubtractTime(TimeRec& a, const TimeRec& b) {
    int second = a.Second - b.Second;
    int minute = a.Minute - b.Minute;
    int hour = a.Hour - b.Hour;
    if (second < 0) {
        second += 60;
        minute -= 1;
    }
    if (minute < 0) {
        minute += 60;
        hour -= 1;
    }
    if (hour < 0) hour += 24;
    a.Second = static_cast<int16_t>(second);
    a.Minute = static_cast<int16_t>(minute);
    a.Hour = static_cast<int16_t>(hour);
}

// Adds b to a in hours, minutes and seconds, carrying once per field.
void AddTime(TimeRec& a, const TimeRec& b) {
    int second = a.Second + b.Second;
    int minute = a.Minute + b.Minute;
    int hour = a.Hour + b.Hour;
    if (second >= 60) {
        second -= 60;
        minute += 1;
    }
    if (minute >= 60) {
        minute -= 60;
        hour += 1;
    }
    a.Second = static_cast<int16_t>(second);
    a.Minute = static_cast<int16_t>(minute);
    a.Hour = static_cast<int16_t>(hour);
}

} // namespace go
