// Game record files: the header of twelve fields and one line per move,
// written with CRLF line ends and read with CRLF or LF.
#pragma once

#include <string>

#include "board/board_state.h"

namespace go {

struct Game;

constexpr const char* TempGameName = "TEMP.GAM";
constexpr const char* HistoryGameName = "TEMPHIST.GAM";

// SaveFile must already be bound to its path (FileState::SavePath).
bool WriteGameHeader(Game& g);
void WriteHandicapStones(Game& g);
void WriteMoveLine(Game& g, const MoveRec& r, const std::string& comment);
bool OpenGameFile(Game& g, const std::string& name);
void ReadGameHeader(Game& g);
bool ReadMoveLine(Game& g, MoveRec& r, int16_t& x, int16_t& y, std::string& comment);
void ClearHeaderValues(Game& g);

} // namespace go
