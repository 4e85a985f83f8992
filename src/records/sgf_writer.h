// Writing a game record as SGF (FF[4]) for other Go programs.
#pragma once

#include <string>

#include "records/game_record.h"

namespace go {

// Returns the SGF text of a game record: the header values as game
// information (the event as EV, the date and place as DT and PC, the players
// as PW and PB, komi KM, time TM, result RE, source SO, annotator AN, user
// US, game name GN, the comment GC), the leading stones numbered 1 as setup
// stones (AB, with HA for two or more Black stones; AW), then the moves with
// their comments, a pass as an empty value.  Where the move numbers of the
// record skip some (the history file leaves out passes), the skipped numbers
// are written as passes.  Only the lines of real moves or passes are
// written; callers check the record first (PlayGameRecord).
std::string SgfText(const GameRecord& r);

} // namespace go
