// A whole game record in memory: the twelve header values and the move
// lines, read from and written to a game record file in one piece, and
// played onto the board through the rules.  Import, export, the analysis
// report and the GTP engine share it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/rules.h"
#include "records/record_file.h"

namespace go {

struct Session;
class TextFile;

// One move line: the move as the replay decodes it, its point (X = Y = 0 for
// a pass or an unreadable line) and its comment (a blank when it has none).
struct RecordLine {
    MoveRec Move;
    int16_t X = 0;
    int16_t Y = 0;
    std::string Comment = " ";
};

struct GameRecord {
    HeaderArray Header{}; // entries 1..12, keys in the order of HeaderKeys
    std::vector<RecordLine> Lines;
    GameRecord();
};

// The highest move number a move line can hold.
constexpr int MaxRecordMoveNo = 999;

// Makes the move line of a move: colour "B" or "W", X = Y = 0 for a pass.
RecordLine MakeRecordLine(int moveNo, Colour side, int x, int y, const std::string& comment);

// Reads a game record file whole; false with the reason when it cannot be
// opened or holds no header ending in "(".
bool ReadGameRecord(const std::string& path, GameRecord& r, std::string& reason);
// Writes the text of a game record file to f, opened with CRLF line ends;
// false when a write failed.
bool WriteGameRecordText(TextFile& f, const GameRecord& r);
// Writes a game record file in the form of the history file (CRLF line
// ends, the end mark ")" last); the file is replaced only when it is
// complete.  False with the reason when it cannot be written.
bool WriteGameRecord(const std::string& path, const GameRecord& r, std::string& reason);

// Why the rules refuse the side to move a stone at (x, y), in words such as
// "D4 is already occupied"; empty when the move is legal.
std::string RefusalReason(Session& g, int x, int y);

// Plays one move line onto the board of g as the replay plays it (see
// PlayGameRecord); false, with no stone placed and the reason, when the
// rules refuse it or it cannot be read.
bool PlayRecordLine(Session& g, const RecordLine& l, std::string& reason);
// Plays the first moves lines of r (all when moves < 0) onto the board of g
// as the replay plays them: each line's colour moves, its number becomes
// MoveNum, passes pass, and every stone is judged by LegalMove.  played is
// the number of lines played.  False at the first line the rules refuse (or
// that cannot be read), with played its index from 0 and the reason.
bool PlayGameRecord(Session& g, const GameRecord& r, int moves, int& played, std::string& reason);

} // namespace go
