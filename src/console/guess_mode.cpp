// The replay's guess mode: guesses, reveals, hints, the machine's view and
// the summary.
#include "console/guess_mode.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/rules.h"
#include "console/move_entry.h"
#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/overlays.h"
#include "display/status_panel.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_view.h"
#include "movegen/opening_state.h"
#include "records/game_log.h"
#include "records/record_file.h"

namespace go {

namespace {

// The columns of the left margin that the guess lines may fill.
constexpr int MarginColumns = 19;
constexpr int RevealRow = 11, MachineRow = 13, TallyRow = 14, PromptRow = 12;
constexpr int MessageMs = 2000;
// The background colours of the marks: the record's move, the guess, the
// machine's choice, and a point that is two or three of them.
constexpr int RecordColour = 4, GuessColour = 1, MachineColour = 5, SharedColour = 2;
// The background of a hint's area.
constexpr int HintColour = 3;
// The hints there are for one move: a quarter, a 5 x 5 box, a line.
constexpr int HintLevels = 3;
// The rows of a page of the machine's view, and its width.
constexpr int PageFirstRow = 3, PageLastRow = 23, PageColumns = 79;
constexpr int MachineViewPages = 3;
// The moves at which the stretches of the tally end: 1-50, 51-150, 151 on.
constexpr int FirstStretchEnd = 50, SecondStretchEnd = 150;

// The next stored move line as guess mode reads it ahead.
struct NextMove {
    bool Found = false;     // a line is there (not the end mark or the end)
    bool Guessable = false; // a move of the board that can be guessed
    MoveRec Rec;
    int16_t X = 0, Y = 0;
    Colour Side = Black;
};

// Tells whether a stored line of move number 1 is a handicap or set-up
// stone: one of two or more lines numbered 1 at the start of the record.
bool SetupStone(Game& g, const MoveRec& r) {
    if (r.MoveNo != 1) return false;
    if (g.b.MoveListNext > 1 && g.b.LastMove.MoveNo == 1) return true;
    MoveRec after;
    int16_t x = 0, y = 0;
    return PeekMoveLine(g, 1, after, x, y) && after.MoveNo == 1;
}

// Tells whether side may play (x, y) on the board, showing nothing.
bool LegalFor(Game& g, Colour side, int x, int y) {
    BoardState& b = g.b;
    const Colour toMove = b.SideToMove, opponent = b.Opponent;
    const bool debug = g.DebugOn;
    b.SideToMove = side;
    b.Opponent = OtherColour(side);
    g.DebugOn = false;
    const bool legal = LegalMove(g, x, y);
    g.DebugOn = debug;
    b.SideToMove = toMove;
    b.Opponent = opponent;
    return legal;
}

// Reads the next stored line ahead and tells whether it can be guessed: a
// stored pass, a set-up stone, an unreadable or illegal line and the end
// cannot.
NextMove PeekNext(Game& g) {
    NextMove n;
    n.Found = PeekMoveLine(g, 0, n.Rec, n.X, n.Y);
    if (!n.Found) return n;
    n.Side = n.Rec.ColourCh == 'W' ? White : Black;
    n.Guessable = n.Rec.ColCh != 'X' && OnBoard(n.X, n.Y) && !SetupStone(g, n.Rec) &&
                  LegalFor(g, n.Side, n.X, n.Y);
    return n;
}

// The machine's view of the position for colour, on a copy of the engine
// with a copy of the generator; the joseki library is read once.
MachineView View(Game& g, Colour colour) {
    StudyState& st = g.study;
    const std::shared_ptr<const JosekiLibrary> library = st.Joseki;
    std::shared_ptr<const JosekiLibrary>* keep = st.JosekiRead ? nullptr : &st.Joseki;
    MachineView v =
        ViewMachineMove(g, colour, library, g.plat.DataFilePath(JosekiFileName), false, keep);
    if (!g.op.JosekiLoaded) st.JosekiRead = true;
    return v;
}

// The stretch of the tally a move number belongs to (1 to 3).
int Stretch(int moveNo) {
    return moveNo <= FirstStretchEnd ? 1 : moveNo <= SecondStretchEnd ? 2 : 3;
}

// Returns "12/40 +7 M 5/40": hits of guesses, near hits, the machine's hits.
std::string TallyText(const GuessTally& t) {
    const std::string hits = std::to_string(t.Hits) + "/" + std::to_string(t.Guesses) + " +" +
                             std::to_string(t.Near) + " M " + std::to_string(t.MachineHits);
    const std::string full = hits + "/" + std::to_string(t.Guesses);
    return full.size() <= static_cast<size_t>(MarginColumns) ? full : hits;
}

// Writes text at column 1 of row, blanking the rest of the margin.
void MarginLine(Game& g, int row, const std::string& text) {
    TextScreen& s = g.scr();
    s.GotoXY(1, row);
    std::string t = text.substr(0, MarginColumns);
    t.resize(MarginColumns, ' ');
    s.Write(t);
}

// Shows a message on the prompt line for two seconds.
void PromptMessage(Game& g, const std::string& text) {
    MarginLine(g, PromptRow, text);
    g.plat.Delay(MessageMs);
    MarginLine(g, PromptRow, "");
}

// Cuts text into lines of at most width characters at blanks; a cut line
// goes on indented.
std::vector<std::string> Wrapped(const std::string& text, size_t width) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        std::string indent;
        while (line.size() + indent.size() > width) {
            const size_t room = width - indent.size();
            size_t cut = line.rfind(' ', room);
            if (cut == std::string::npos || cut == 0) cut = room;
            out.push_back(indent + line.substr(0, cut));
            line = line.substr(line[cut] == ' ' ? cut + 1 : cut);
            indent = "    ";
        }
        out.push_back(indent + line);
        start = end + 1;
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

// Draws the screen of the replay again: the board, the panel and the
// players.
void RedrawReplayScreen(Game& g) {
    g.scr().ClrScr();
    DrawBoard(g);
    StatusPanel(g, g.sh.Lead);
    PlayersLine(g);
    g.study.MarksShown = false;
    g.study.HintShown = false;
}

// The letters of the marks on a point: P the record, Y the guess, M the
// machine.
std::string MarkLetters(const StudyState& st, const Point& p) {
    std::string letters;
    if (st.Record.X == p.X && st.Record.Y == p.Y) letters += 'P';
    if (st.Guess.X == p.X && st.Guess.Y == p.Y) letters += 'Y';
    if (st.Machine.X == p.X && st.Machine.Y == p.Y) letters += 'M';
    return letters;
}

// Marks one point of a reveal.
void MarkRevealPoint(Game& g, const Point& p) {
    if (!OnBoard(p.X, p.Y)) return;
    const std::string letters = MarkLetters(g.study, p);
    if (letters.size() == 1) {
        const int colour = letters == "P"   ? RecordColour
                           : letters == "Y" ? GuessColour
                                            : MachineColour;
        MarkPoint(g, p.X, p.Y, " " + letters + " ", colour);
    } else {
        MarkPoint(g, p.X, p.Y, (letters + "  ").substr(0, 3), SharedColour);
    }
}

// Counts a hint or a guess in the whole tally and in its stretch.
template <typename Count> void Tally(StudyState& st, int moveNo, Count count) {
    count(st.Tally[0]);
    count(st.Tally[static_cast<size_t>(Stretch(moveNo))]);
}

} // namespace

// Writes the reveal's lines and the tally in the margin.
void DrawGuessLines(Game& g) {
    const StudyState& st = g.study;
    if (st.Revealed) {
        MarginLine(g, RevealRow,
                   "Pro " + PointName(st.Record.X, st.Record.Y) + " You " +
                       PointName(st.Guess.X, st.Guess.Y) + " " + std::to_string(st.Distance));
        MarginLine(g, MachineRow, "Machine " + PointName(st.Machine.X, st.Machine.Y));
    }
    if (st.Active) MarginLine(g, TallyRow, TallyText(st.Tally[0]));
}

// Marks the record's move, the guess and the machine's choice.
void BeforeReplayMenu(Game& g) {
    StudyState& st = g.study;
    if (!st.MarksPending) return;
    st.MarksPending = false;
    st.MarksShown = true;
    MarkRevealPoint(g, st.Record);
    MarkRevealPoint(g, st.Guess);
    MarkRevealPoint(g, st.Machine);
}

// Takes the marks and the hint area off the board.
void AfterReplayChoice(Game& g) {
    StudyState& st = g.study;
    if (!st.MarksShown && !st.HintShown) return;
    RedrawBoard(g);
    st.MarksShown = false;
    st.HintShown = false;
}

// Forgets the reveal and the hints of the move fetched.
void PlainFetch(Game& g) {
    StudyState& st = g.study;
    st.Revealed = false;
    st.MarksPending = false;
    st.View.reset();
    st.HintLevel = 0;
}

// Reads a guess, judges it and keeps the reveal.
GuessResult GuessNextMove(Game& g, bool cursor) {
    const NextMove n = PeekNext(g);
    if (!n.Guessable) return GuessResult::NoGuess;
    BoardState& b = g.b;
    const Colour toMove = b.SideToMove, opponent = b.Opponent;
    b.SideToMove = n.Side;
    b.Opponent = OtherColour(n.Side);
    int16_t x = g.sh.MoveX, y = g.sh.MoveY;
    const bool guessed = cursor ? CursorGuessEntry(g, x, y) : LetterNumberEntry(g, x, y);
    b.SideToMove = toMove;
    b.Opponent = opponent;
    if (!guessed) {
        DrawGuessLines(g);
        return GuessResult::Cancelled;
    }
    StudyState& st = g.study;
    MachineView v = View(g, n.Side);
    st.Record = Point{n.X, n.Y};
    st.Guess = Point{x, y};
    st.Machine = v.Chosen;
    st.Distance = std::max(std::abs(x - n.X), std::abs(y - n.Y));
    st.View = std::make_shared<const MachineView>(std::move(v));
    st.Revealed = true;
    st.MarksPending = true;
    st.Active = true;
    const bool machineHit = st.Machine.X == n.X && st.Machine.Y == n.Y;
    Tally(st, n.Rec.MoveNo, [&](GuessTally& t) {
        ++t.Guesses;
        if (st.Distance == 0) ++t.Hits;
        if (st.Distance == 1 || st.Distance == 2) ++t.Near;
        if (machineHit) ++t.MachineHits;
    });
    LogLine(g, "Guess: " + std::to_string(n.Rec.MoveNo) + " record " + PointName(n.X, n.Y) +
                   " guess " + PointName(x, y) + " distance " + std::to_string(st.Distance) +
                   " machine " + PointName(st.Machine.X, st.Machine.Y) + " hints " +
                   std::to_string(st.HintLevel));
    st.HintLevel = 0;
    return GuessResult::Guessed;
}

// Marks the empty points of an area holding the next move: the quarter of
// the board, then a 5 x 5 box of it, then the box's line.
void ShowHint(Game& g) {
    StudyState& st = g.study;
    const NextMove n = PeekNext(g);
    if (!n.Guessable) {
        PromptMessage(g, "No move to guess.");
        return;
    }
    if (st.HintLevel >= HintLevels) {
        PromptMessage(g, "No more hints.");
        return;
    }
    ++st.HintLevel;
    // The quarter: columns and rows 1-10 or 11-19; the box: the 5 x 5 block
    // of the quarter; the line: the move's row across the box.
    auto quarter = [](int v, int& lo, int& hi) {
        lo = v <= 10 ? 1 : 11;
        hi = v <= 10 ? 10 : BoardSize;
    };
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    quarter(n.X, x1, x2);
    quarter(n.Y, y1, y2);
    if (st.HintLevel >= 2) {
        x1 += 5 * ((n.X - x1) / 5);
        x2 = std::min(x2, x1 + 4);
        y1 += 5 * ((n.Y - y1) / 5);
        y2 = std::min(y2, y1 + 4);
    }
    if (st.HintLevel >= 3) y1 = y2 = n.Y;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y)
            if (g.b.BanMap(x, y) == Empty) MarkPoint(g, x, y, " + ", HintColour);
    st.HintShown = true;
    st.Active = true;
    Tally(st, n.Rec.MoveNo, [](GuessTally& t) { ++t.Hints; });
    DrawGuessLines(g);
}

// Shows the candidates, the best points and the glossary, a page at a time.
void ShowMachineView(Game& g) {
    StudyState& st = g.study;
    const bool revealed = st.Revealed && st.View != nullptr;
    MachineView fresh;
    if (!revealed) {
        const NextMove n = PeekNext(g);
        fresh = View(g, n.Found ? n.Side : g.b.SideToMove);
    }
    const MachineView& v = revealed ? *st.View : fresh;
    std::string first = CandidatesText(v);
    if (revealed) first += "\n" + RecordMoveText(v, st.Record.X, st.Record.Y);
    std::string best = "The points of highest merit, with the steps that gave it:\n";
    for (const Point& p : BestMeritPoints(v, BestPointCount))
        best += BreakdownText(v, p.X, p.Y) + "\n";
    const std::array<std::string, MachineViewPages> pages = {
        first, best, "The steps, and what each gives merit to:\n" + GlossaryText()};
    const std::string side = v.Side == White ? "White" : "Black";
    TextScreen& s = g.scr();
    for (int k = 0; k < MachineViewPages; ++k) {
        s.ClrScr();
        s.GotoXY(1, 1);
        s.Write("Machine view, page " + std::to_string(k + 1) + " of " +
                std::to_string(MachineViewPages) + ": " + side + " to move" +
                (revealed ? ", before the record's move" : ""));
        int row = PageFirstRow;
        for (const std::string& line : Wrapped(pages[static_cast<size_t>(k)], PageColumns)) {
            if (row > PageLastRow) break;
            s.GotoXY(1, row++);
            s.Write(line);
        }
        s.GotoXY(1, ScreenRows);
        s.Write(k + 1 < MachineViewPages ? "Any key: next page    0: back to the replay"
                                         : "Any key: back to the replay");
        if (ReadKeypad(g) == '0') break;
    }
    RedrawReplayScreen(g);
}

// Shows the tally of the guesses by stretch of the game and logs it.
void ShowGuessSummary(Game& g) {
    const StudyState& st = g.study;
    if (!st.Active) return;
    const GuessTally& all = st.Tally[0];
    LogLine(g, "Guess summary: guessed " + std::to_string(all.Guesses) + " hits " +
                   std::to_string(all.Hits) + " near " + std::to_string(all.Near) + " machine " +
                   std::to_string(all.MachineHits) + " hints " + std::to_string(all.Hints));
    TextScreen& s = g.scr();
    s.ClrScr();
    s.GotoXY(1, 1);
    s.Write("Guessing the record's moves: the summary");
    s.GotoXY(1, 3);
    s.Write("Moves          guessed    hits   near hits   hints   machine's hits");
    const std::array<const char*, GuessStretches> names = {"All", "1-50", "51-150", "151 on"};
    for (size_t i = 0; i < names.size(); ++i) {
        const GuessTally& t = st.Tally[i];
        std::string line = names[i];
        line.resize(14, ' ');
        line += RightAlign(t.Guesses, 8) + RightAlign(t.Hits, 8) + RightAlign(t.Near, 12) +
                RightAlign(t.Hints, 8) + RightAlign(t.MachineHits, 17);
        s.GotoXY(1, 4 + static_cast<int>(i));
        s.Write(line);
    }
    s.GotoXY(1, 9);
    s.Write("A near hit is 1 or 2 lines from the record's move.");
    s.GotoXY(1, 11);
    s.Write("Press a key.");
    ReadKeypad(g);
}

} // namespace go
