// The game log "GameLog.log": created or emptied at every start-up, written
// only while logging is on.
#pragma once

#include <string>

#include "board/board_state.h"

namespace go {

struct Session;

constexpr const char* GameLogName = "GameLog.log";

// Creates or empties the log; a log that cannot be created stops the program.
void OpenGameLog(Session& g);
// Appends one line while LogOn; the log header goes first, the first time
// anything is logged after a start-up.
void LogLine(Session& g, const std::string& line);
// Appends text without a line end while LogOn.
void LogText(Session& g, const std::string& text);
void CloseGameLog(Session& g);
// Returns a map as the position print writes it: a diagram with row numbers
// and column letters, "X" and "O" for the stones, the marks as letters.
std::string PositionDiagram(const BoardMap& map);

} // namespace go
