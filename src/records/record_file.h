// Game record files: the header of twelve fields and one line per move,
// written with CRLF line ends and read with CRLF or LF.
#pragma once

#include <array>
#include <string>

#include "board/board_state.h"
#include "platform/text_file.h"
#include "shell/shell_state.h"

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

// Header values read back keep at most this many characters.
constexpr size_t HeaderValueReadLength = 79;
// Comments read back keep at most this many characters.
constexpr size_t MoveCommentLength = 60;

using HeaderArray = std::array<HeaderField, HeaderFieldCount + 1>;
// What a header scan found: the mark "(" (or a "(" inside a value), and how
// many quoted values followed a key letter.
struct HeaderScan {
    bool EndMark = false;
    int ValuesRead = 0;
};
// Reads the header part of an open file into the values of header (entries
// 1..12), leaving the file at the first move line.
HeaderScan ScanGameHeader(TextFile& f, HeaderArray& header);
// Decodes one move line as the replay reads it.  A line shorter than 8
// characters, or whose move number or row is not made of digits, is an
// unreadable move: Text the line's first characters, MoveNo 0, ColourCh its
// 5th character (a blank when it has none), ColCh UnreadableColumn, Row 0,
// X = Y = 0.  It is not a pass (ColCh is not "X"), so the commit step refuses
// it; the comment is read as for any line.
void DecodeMoveLine(const std::string& line, MoveRec& r, int16_t& x, int16_t& y,
                    std::string& comment);
// The column letter given to a move line that cannot be read.
constexpr char UnreadableColumn = 'Z';

} // namespace go
