// A whole game record: reading, writing and playing it through the rules.
#include "records/game_record.h"

#include "board/rules.h"
#include "platform/text_file.h"
#include "records/session.h"

namespace go {

// HeaderKeys counts from 0 and Header from 1, so entry 1 takes key 0. A fresh record thus has its
// keys before any value is read or set.
GameRecord::GameRecord() {
    for (int i = 1; i <= HeaderFieldCount; ++i) Header[i].Key = HeaderKeys[i - 1];
}

RecordLine MakeRecordLine(int moveNo, Colour side, int x, int y, const std::string& comment) {
    RecordLine l;
    MoveRec& r = l.Move;
    r.MoveNo = static_cast<int16_t>(moveNo);
    r.ColourCh = side == White ? 'W' : 'B';
    bool pass = x == 0 && y == 0;
    // Only x = y = 0 is a pass; a point such as (0, 5) is caught here, before x indexes
    // ColLetters.
    if (!pass && !OnBoard(x, y)) IndexFault("ColLetters", x);
    r.ColCh = pass ? 'X' : ColLetters[x];
    r.Row = static_cast<int16_t>(pass ? 0 : y);
    // Move 12 by White at D4 becomes "N 12WD 4", and a pass at the same number "N 12WX 0".
    r.Text = ("N" + RightAlign(r.MoveNo, 3) + r.ColourCh + r.ColCh + RightAlign(r.Row, 2))
                 .substr(0, MoveTextLength);
    l.X = static_cast<int16_t>(x);
    l.Y = static_cast<int16_t>(y);
    l.Comment = comment.empty() ? " " : comment;
    return l;
}

bool ReadGameRecord(const std::string& path, GameRecord& r, std::string& reason) {
    r = GameRecord{};
    TextFile f;
    if (!f.Reset(path, MaxRecordBytes)) {
        reason = "it cannot be opened" + (f.Error().empty() ? "" : ": " + f.Error());
        return false;
    }
    // The first move follows "(" on the same line, so the header must be scanned before the loop
    // reads move lines.
    HeaderScan scan = ScanGameHeader(f, r.Header);
    if (!scan.EndMark) {
        reason = "it is not a game record: no \"(\" ends a header";
        return false;
    }
    while (!f.Eof()) {
        std::string text = f.ReadLine(80);
        // A file that stops without ")" is still accepted, with the lines read up to its end.
        if (!text.empty() && text[0] == ')') break; // the end mark
        RecordLine l;
        // An unreadable line is kept as well; PlayRecordLine refuses it later by its column.
        DecodeRecordLine(text, l.Move, l.X, l.Y, l.Comment);
        r.Lines.push_back(std::move(l));
    }
    return true;
}

bool WriteGameRecordText(TextFile& f, const GameRecord& r) {
    f.Write("s");
    for (int i = 1; i <= HeaderFieldCount; ++i)
        f.WriteLn(std::string(1, r.Header[i].Key) + "\"" + r.Header[i].Value + "\"");
    f.Write("(");
    for (const RecordLine& l : r.Lines) {
        std::string text = l.Move.Text;
        // A comment starting with a blank counts as none, which matches the " " that
        // MakeRecordLine stores for an empty one.
        if (!l.Comment.empty() && l.Comment[0] != ' ') text += " " + l.Comment;
        f.WriteLn(text);
    }
    return f.WriteLn(")");
}

bool WriteGameRecord(const std::string& path, const GameRecord& r, std::string& reason) {
    TextFile f;
    if (!f.RewriteAtomic(path, true)) {
        reason = "it cannot be created" + (f.Error().empty() ? "" : ": " + f.Error());
        return false;
    }
    WriteGameRecordText(f, r);
    if (!f.Commit()) {
        reason = "it cannot be written" + (f.Error().empty() ? "" : ": " + f.Error());
        return false;
    }
    return true;
}

// Returns the name of a point as the screen shows it, such as "D4".
static std::string PointName(int x, int y) {
    // Only x is checked, because only x indexes ColLetters: (0, 5) is shown as "(0, 5)", but (4,
    // 25) as "D25".
    if (x < 1 || x > BoardSize) return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return std::string(1, ColLetters[x]) + std::to_string(y);
}

// The order of the tests matters: the board test guards the BanMap lookup, and occupied points and
// kos are named first, so that what LegalMove still refuses is reported as suicide.
std::string RefusalReason(Session& g, int x, int y) {
    if (!OnBoard(x, y)) return PointName(x, y) + " is off the board";
    if (g.b.BanMap(x, y) != Empty) return PointName(x, y) + " is already occupied";
    if (IsKo(g, x, y)) return PointName(x, y) + " retakes the ko at once";
    if (!LegalMove(g, x, y)) return PointName(x, y) + " is suicide";
    return "";
}

bool PlayRecordLine(Session& g, const RecordLine& l, std::string& reason) {
    BoardState& b = g.b;
    // The move and the colours are set before the rules are asked, and stay set when the line is
    // refused.
    b.LastMove = l.Move;
    // The stored colour decides the mover, so the handicap stones are all
    // played for Black; the opponent is always the other colour.
    b.SideToMove = l.Move.ColourCh == 'W' ? White : Black;
    b.Opponent = OtherColour(b.SideToMove);
    int x = l.X, y = l.Y;
    if (l.Move.ColCh == 'X') {
        x = y = 0;
    } else if (l.Move.ColCh == UnreadableColumn) {
        // Tested before the rules, since such a line has X = Y = 0 and would otherwise be reported
        // as off the board.
        reason = "the line \"" + EscapeControl(l.Move.Text) + "\" is not a readable move";
        return false;
    } else if (std::string why = RefusalReason(g, x, y); !why.empty()) {
        reason = why;
        return false;
    }
    MakeStoredMove(g, x, y, l.Move.MoveNo);
    return true;
}

bool PlayGameRecord(Session& g, const GameRecord& r, int moves, int& played, std::string& reason) {
    played = 0;
    for (const RecordLine& l : r.Lines) {
        // Tested before each line, so moves = 0 plays nothing and a number beyond the last line
        // plays them all.
        if (moves >= 0 && played >= moves) break;
        // If the third line is refused, played stays 2 and the first two moves remain on the
        // board.
        if (!PlayRecordLine(g, l, reason)) return false;
        ++played;
    }
    return true;
}

} // namespace go
