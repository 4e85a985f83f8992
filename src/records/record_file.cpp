// Writing and reading game record files: the header, the handicap stones and
// the move lines.
#include "records/record_file.h"

#include <cctype>
#include <cstring>

#include "display/board_draw.h"
#include "records/handicap_points.h"
#include "shell/game.h"

namespace go {

// The pause that lets the user read a file message before a menu redraws.
constexpr int FileMessageMs = 2000;

bool WriteGameHeader(Game& g) {
    TextFile& f = g.files.SaveFile;
    if (!f.Rewrite(g.plat.FilePath(g.files.SavePath), true)) {
        g.scr().WriteLn("Cannot find file ");
        g.plat.Delay(FileMessageMs);
        return false;
    }
    f.Write("s");
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        const HeaderField& h = g.sh.GameHeader[i];
        f.WriteLn(std::string(1, h.Key) + "\"" + h.Value + "\"");
    }
    f.Write("(");
    WriteHandicapStones(g);
    f.Flush();
    return true;
}

void WriteHandicapStones(Game& g) {
    BoardState& b = g.b;
    if (g.sh.Handicap <= 0) return;
    for (const Point& p : HandicapStonePoints(g.sh.Handicap)) {
        MakeMoveRec(b, p.X, p.Y, Black, b.LastMove);
        g.files.SaveFile.WriteLn(b.LastMove.Text);
    }
    b.LastMove.MoveNo = 1;
    b.LastMove.ColourCh = 'B';
    b.Opponent = Black;
    b.MoveNum = 1;
    b.BlackMoveNo = 1;
    b.WhiteMoveNo = 0;
}

void WriteMoveLine(Game& g, const MoveRec& r, const std::string& comment) {
    std::string text = "N" + RightAlign(r.MoveNo, 3) + r.ColourCh + r.ColCh + RightAlign(r.Row, 2);
    text = text.substr(0, MoveTextLength);
    if (!comment.empty() && comment[0] != ' ') text += " " + comment;
    TextFile& f = g.files.SaveFile;
    f.WriteLn(text);
    // Every stored move reaches the disk at once, so a program that is
    // killed loses none of them.
    f.Flush();
}

// Returns the name without the trailing blanks of the list's 8-character field.
static std::string TrimTrailingBlanks(const std::string& s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

bool OpenGameFile(Game& g, const std::string& name) {
    if (ValueEmpty(name)) return false; // the file selection was abandoned
    TextScreen& s = g.scr();
    std::string path = g.sh.GameDir + TrimTrailingBlanks(name) + ".GAM";
    std::string resolved = g.plat.FilePath(path);
    // Try the file first, so that a name that cannot be opened leaves a game
    // file being replayed open as it was.
    TextFile probe;
    bool found = probe.Reset(resolved);
    probe.Close();
    if (!found || !g.files.GameFile.Reset(resolved)) {
        s.WriteLn("Cannot find file " + path);
        g.plat.Delay(FileMessageMs);
        return false;
    }
    s.ClrScr();
    ReadGameHeader(g);
    g.sh.BlackPlayer = OldFile;
    ClearLines(g, 24, 7);
    s.WriteLn();
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        const HeaderField& h = g.sh.GameHeader[i];
        if (!ValueEmpty(h.Value)) s.WriteLn(h.Label + h.Value);
    }
    return true;
}

// Returns the header entry 1..12 whose key is c, or 0 when c is no key letter.
static int HeaderIndexOf(int c) {
    if (c <= 0 || c > 255) return 0;
    const char* p = std::strchr(HeaderKeys, c);
    return p ? static_cast<int>(p - HeaderKeys) + 1 : 0;
}

HeaderScan ScanGameHeader(TextFile& f, HeaderArray& header) {
    HeaderScan scan;
    // A file written here begins with "s"; a file whose first character is a
    // capital letter begins with its first key, which must not be lost, and
    // one that begins with "(" has no header but its end mark.
    if (!f.Eof()) {
        int first = f.ReadChar();
        if ((first >= 'A' && first <= 'Z') || first == '(') f.Rewind();
    }
    for (int i = 1; i <= HeaderFieldCount; ++i) header[i].Value.clear();
    int current = 0;
    for (;;) {
        int c = f.ReadChar();
        if (c < 0) return scan;
        if (c == '(') {
            scan.EndMark = true;
            return scan;
        }
        if (int k = HeaderIndexOf(c)) {
            current = k;
        } else if (c == '"') {
            // A value before any key letter is read and thrown away.
            std::string value;
            if (current > 0) ++scan.ValuesRead;
            for (;;) {
                c = f.ReadChar();
                if (c < 0) break;
                if (c == '(') {
                    scan.EndMark = true;
                    break;
                }
                if (c == '"') break;
                // Line ends are never part of a value.
                if (c == '\r' || c == '\n') continue;
                if (value.size() < HeaderValueReadLength) value.push_back(static_cast<char>(c));
            }
            if (current > 0) header[current].Value = value;
            if (c < 0 || c == '(') return scan;
        }
        // Any other character (line ends, blanks, other letters) is skipped.
    }
}

void ReadGameHeader(Game& g) {
    ScanGameHeader(g.files.GameFile, g.sh.GameHeader);
}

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
        // An unreadable move: no column letter and no point, yet not a pass,
        // so that the commit step refuses it.
        r.MoveNo = 0;
        r.ColourCh = line.size() > 4 ? line[4] : ' ';
        r.ColCh = UnreadableColumn;
        r.Row = 0;
        x = 0;
        y = 0;
        return;
    }
    r.MoveNo = static_cast<int16_t>(moveNo);
    r.ColourCh = line[4];
    r.ColCh = line[5];
    x = 1; // a letter in neither table gives column 1
    for (int i = 1; i <= BoardSize; ++i)
        if (ColLetters[i] == r.ColCh || ColLettersLow[i] == r.ColCh) x = static_cast<int16_t>(i);
    if (r.ColCh == 'X') x = 0; // a pass, recognised by its letter
    r.Row = static_cast<int16_t>(row);
    y = r.Row;
}

bool ReadMoveLine(Game& g, MoveRec& r, int16_t& x, int16_t& y, std::string& comment) {
    TextFile& f = g.files.GameFile;
    if (!f.IsOpen() || f.Eof()) {
        x = 0;
        return false;
    }
    std::string line = f.ReadLine(80);
    if (!line.empty() && line[0] == ')') {
        x = 0; // the end mark
        return false;
    }
    DecodeMoveLine(line, r, x, y, comment);
    return true;
}

void ClearHeaderValues(Game& g) {
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Value.clear();
}

} // namespace go
