// The game clocks: reading the time of day and the arithmetic on TimeRec.
#pragma once

#include "records/session_state.h"

namespace go {

struct Game;

void ReadClock(Game& g, TimeRec& t);
void SubtractTime(TimeRec& a, const TimeRec& b);
void AddTime(TimeRec& a, const TimeRec& b);

} // namespace go
