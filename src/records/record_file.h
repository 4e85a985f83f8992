// Game record files: the header of twelve fields and one line per move,
// written with CRLF line ends and read with CRLF or LF.
#pragma once

#include <array>
#include <string>

#include "board/board_state.h"
#include "board/move_line.h"
#include "platform/text_file.h"
#include "records/session_state.h"

namespace go {

struct Session;

constexpr const char* TempGameName = "TEMP.GAM";
constexpr const char* HistoryGameName = "TEMPHIST.GAM";

// Starts the rewrite of the save file, bound to its path (FileRec::SavePath):
// the header, "(" and the handicap stones go to a new file that replaces the
// old one at CommitSaveFile.  False, with "Cannot find file ", the path and the
// system's reason on the screen, when the file cannot be created.
bool WriteGameHeader(Session& g);
// Puts the rewritten save file in place of the old one; false (the old file
// kept, the message on the bottom line ending in outcome) when the new one
// could not be written.
bool CommitSaveFile(Session& g, const std::string& outcome = "; the old file is kept");
void WriteHandicapStones(Session& g);
// Appends one move line to the save file and hands it to the disk; false when
// it did not reach the file.
bool WriteMoveLine(Session& g, const MoveRec& r, const std::string& comment);
// Closes a save file that failed, tells the user why, and stops saving.
void StopSaving(Session& g);
// Ends the save file with its end mark once a position has been loaded (the
// moves played after it would not replay on the stored ones), tells the user
// which file keeps the moves played before, and stops saving for good.
void StopSavingForLoadedPosition(Session& g);
// The number of move lines a save file written with the given handicap holds
// for the first entries of the move list: the handicap stones have lines,
// the passes between them none, and every later entry one.
int SavedLinesFor(int entries, int handicap);
// Cuts a game record file back in place to its header and its first keep
// move lines; a file that holds no more is left as it is.  Needs no free
// space.  False with the system's reason when it cannot be read or cut.
bool CutMoveLines(const std::string& path, int keep, std::string& error);
// Cuts the save file whose saving stopped back to the moves of the move list,
// telling the user when that fails.
void CutStoppedSaveFile(Session& g);
void ReadGameHeader(Session& g);
bool ReadMoveLine(Session& g, MoveRec& r, int16_t& x, int16_t& y, std::string& comment);
// Tells whether the stored game being replayed has no move line left.
bool GameFileAtEnd(Session& g);
// Reads the stored move line ahead lines after the next one (0: the next)
// as ReadMoveLine would read it, and goes back, so that the next fetch reads
// the same lines; false when the stored moves end before it.
bool PeekMoveLine(Session& g, int ahead, MoveRec& r, int16_t& x, int16_t& y);
void ClearHeaderValues(Session& g);
// Returns a header value as it is stored: "(" and ")" become "[" and "]", and
// a double quote a single one, so that the value reads back as written.
std::string HeaderSafe(std::string value);

// Move numbers are stored in three digits: the number modulo this.
constexpr int StoredMoveNumbers = 1000;
// The most a game record file may hold: some 50,000 move lines of 80
// characters, more than the longest game the move numbers can count.
constexpr long MaxRecordBytes = 4L << 20;

// Header values read back keep at most this many characters.
constexpr size_t HeaderValueReadLength = 79;

using HeaderArray = std::array<HeaderField, HeaderFieldCount + 1>;
// What a header scan found: the mark "(" (or a "(" inside a value), and how
// many quoted values followed a key letter.
struct HeaderScan {
    bool EndMark = false;
    int ValuesRead = 0;
    // Bytes below 32 other than tab and line ends, and DEL: outside the
    // values, and inside them.
    int ControlChars = 0;
    int ValueControlChars = 0;
};
// Reads the header part of an open file into the values of header (entries
// 1..12), leaving the file at the first move line.
HeaderScan ScanGameHeader(TextFile& f, HeaderArray& header);
// Reads the header of an open file and the line after it; true when they are
// those of a game record: the mark "(", at least one value after a key, no
// control characters outside the values, and then a move line, the end mark
// or nothing.
bool ReadRecordHeader(TextFile& f, HeaderArray& header);
// Tells whether the file at path opens and reads as a game record; false
// with the reason otherwise.
bool CheckGameRecord(const std::string& path, std::string& error);

} // namespace go
