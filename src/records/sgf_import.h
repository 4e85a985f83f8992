// Turning an SGF game into a game record, and the names imported games are
// stored under.
#pragma once

#include <string>
#include <vector>

#include "records/game_record.h"
#include "records/sgf_reader.h"

namespace go {

// Makes the game record of an SGF game.  The header takes EV (followed by
// ", round N" for RO), DT and PC (joined by ", "), PW, PB, KM, TM, RE, SO, AN, US,
// GN, and GC followed by the comments of the nodes before the first move;
// each value is made one line, with '"' written as "'" and "(" and ")" as
// "[" and "]", which the header reader would take for its own marks.  The
// setup stones come first, Black's then White's, each numbered 1 as the
// handicap stones are; then the moves, numbered on from there, passes
// included, each comment made one line and cut to what a move line holds;
// numbers from 1000 on keep their last three digits, as the program stores
// them.  setupLines is the number of setup stones.
void GameRecordFromSgf(const SgfGame& sgf, GameRecord& r, int& setupLines);

// The name a game file is stored under, made from the file's name: the
// name without its extension, in capitals, letters, digits, "-", "_" and
// "~" only, a "-" or "_" between a letter and a digit dropped, cut to 8
// characters ("Hon-41-1.mgt" gives "HON41-1"); "GAME" when nothing is left.
std::string StoredGameName(const std::string& fileName);
// Returns name, or when it is taken (in any letter case) or is one of the
// program's own "TEMP" and "TEMPHIST", the first free of name cut short
// followed by "~2", "~3", ... so that it stays within 8 characters.
std::string FreeGameName(const std::string& name, const std::vector<std::string>& taken);

} // namespace go
