// The decoding of one move line.
#include "board/move_line.h"

#include <cctype>

namespace go {

// Reads count characters of line from index at as a decimal number; -1 when
// one of them is not a digit.
static int DigitsAt(const std::string& line, size_t at, size_t count) {
    int n = 0;
    for (size_t i = at; i < at + count; ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (!std::isdigit(c)) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Makes the record of a line that holds no readable move: no column letter
// and no point, yet not a pass, so that the commit step refuses it.
static void MakeUnreadable(const std::string& line, MoveRec& r, int16_t& x, int16_t& y) {
    r.MoveNo = 0;
    r.ColourCh = line.size() > 4 ? line[4] : ' ';
    r.ColCh = UnreadableColumn;
    r.Row = 0;
    x = 0;
    y = 0;
}

// Decodes one move line as the replay reads it.
void DecodeMoveLine(const std::string& line, MoveRec& r, int16_t& x, int16_t& y,
                    std::string& comment) {
    r.Text = line.substr(0, MoveTextLength);
    comment = line.size() > 9 ? line.substr(9, MoveCommentLength) : " ";
    int moveNo = -1, row = -1;
    if (line.size() >= static_cast<size_t>(MoveTextLength)) {
        if (line[1] != ' ')
            moveNo = DigitsAt(line, 1, 3);
        else if (line[2] != ' ')
            moveNo = DigitsAt(line, 2, 2);
        else
            moveNo = DigitsAt(line, 3, 1);
        row = line[6] == ' ' ? DigitsAt(line, 7, 1) : DigitsAt(line, 6, 2);
    }
    if (moveNo < 0 || row < 0) {
        MakeUnreadable(line, r, x, y);
        return;
    }
    r.MoveNo = static_cast<int16_t>(moveNo);
    r.ColourCh = line[4];
    r.ColCh = line[5];
    r.Row = static_cast<int16_t>(row);
    // A letter in neither table gives column 1; "X", a pass, gives 0.
    x = MovePoint(r).X;
    y = r.Row;
}

// Tells whether c is a column letter of either table (no pass letter).
static bool ColumnLetter(char c) {
    for (int i = 1; i <= BoardSize; ++i)
        if (ColLetters[i] == c || ColLettersLow[i] == c) return true;
    return false;
}

// Decodes one move line of a game record, refusing an unknown column letter.
void DecodeRecordLine(const std::string& line, MoveRec& r, int16_t& x, int16_t& y,
                      std::string& comment) {
    DecodeMoveLine(line, r, x, y, comment);
    if (r.ColCh != 'X' && !ColumnLetter(r.ColCh)) MakeUnreadable(line, r, x, y);
}

} // namespace go
