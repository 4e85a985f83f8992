// The game clocks: reading the time of day and the arithmetic on TimeRec.
#pragma once

#include "records/session_state.h"

namespace go {

struct Session;

void ReadClock(Session& g, TimeRec& t);
void SubtractTime(TimeRec& a, const TimeRec& b);
void AddTime(TimeRec& a, const TimeRec& b);

} // namespace go
