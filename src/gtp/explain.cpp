// Why the machine plays there: one machine move run as GTP's genmove runs it
// after loadsgf, watched step by step, and printed as text.
#include "gtp/explain.h"
#include "analysis/analysis_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "analysis/approaches.h"
#include "gtp/gtp_engine.h"
#include "gtp/gtp_main.h"
#include "gtp/gtp_protocol.h"
#include "gtp/gtp_sgf.h"
#include "movegen/joseki_library.h"
#include "movegen/movegen_state.h"
#include "platform/headless_platform.h"
#include "platform/output_check.h"
#include "platform/text_file.h"
#include "movegen/machine_view.h"
#include "records/game_record.h"
#include "records/record_file.h"
#include "records/record_player.h"
#include "records/session.h"
#include "records/sgf_reader.h"
#include "records/sgf_writer.h"

namespace go {

namespace {

// Appends a map as 19 lines, row 19 first, columns A to T.
template <typename Map> void PutMap(std::string& out, const Map& map) {
    for (int y = BoardSize; y >= 1; --y) {
        for (int x = 1; x <= BoardSize; ++x) {
            if (x > 1) out += ' ';
            out += std::to_string(static_cast<int>(map(x, y)));
        }
        out += '\n';
    }
}

// Appends the tables of the position the move began from, as the analysis
// pass found them.
void PutPositionTables(std::string& out, const MoveWatch& w, const std::string& board) {
    out += "BOARD\n";
    out += board.substr(board.find_first_not_of('\n')) + "\n";
    if (w.MovesPlayed > 0)
        out += std::string("LAST_MOVE ") + (w.LastColour == White ? "White " : "Black ") +
               VertexText(w.LastX, w.LastY) + "\n";
    else
        out += "LAST_MOVE none\n";
    out += "ATTACKED_LINK " + LinkText(w.AttackedLink) + "\n";
    out += "TABLES\n" + w.AnalysisTables;
    out += "UNIT_MAP\n";
    PutMap(out, w.UnitMap);
    out += "GROUP_MAP\n";
    PutMap(out, w.GroupMap);
    out += "GROUP_NUMBER_MAP\n";
    PutMap(out, w.GroupNumMap);
}

// Appends the side's groups and the approach table as the group analysis
// left them.
void PutGroupAnalysis(std::string& out, const MoveWatch& w) {
    out += GroupTableText(w.Side == White ? "WhiteGroups" : "BlackGroups", w.SideGroups,
                          w.SideGroupCount);
    int count = 0;
    for (int k = 1; k <= MaxApproaches; ++k)
        if (w.Approaches[k].Dist != 0) ++count;
    out += "Approaches " + std::to_string(count) + "\n";
    out += "# Ind BPos SLPos Dist SLLn Vind\n";
    for (int k = 1; k <= MaxApproaches; ++k)
        if (w.Approaches[k].Dist != 0) out += ApproachColumns(k, w.Approaches[k]) + "\n";
}

// Reads the SGF text of the first moves lines of a record (all when moves
// is the record's length).
bool SgfOfLines(const GameRecord& r, size_t moves, SgfGame& sgf, std::string& error) {
    GameRecord part = r;
    part.Lines.resize(moves);
    std::string reason;
    if (ReadSgf(SgfText(part), sgf, reason)) return true;
    error = "the record gives no SGF game: " + reason;
    return false;
}

} // namespace

// Reads a game record whole; false with the message for the user.
bool ReadRecord(const std::string& file, GameRecord& r, std::string& error) {
    const std::string path = ResolvePath(file);
    if (!CheckGameRecord(path, error)) return false;
    std::string reason;
    if (!ReadGameRecord(path, r, reason)) {
        error = file + ": " + reason;
        return false;
    }
    return true;
}

// The leading move lines of a record that are its set-up stones: the lines
// numbered 1 at its start, when there are two or more (one such line is
// Black's first move).
int SetupLines(const GameRecord& r) {
    size_t n = 0;
    while (n < r.Lines.size() && r.Lines[n].Move.MoveNo == 1) ++n;
    return n >= 2 ? static_cast<int>(n) : 0;
}

// Sets the session to the position after the first moves lines of the
// record, as loadsgf of the record's SGF form does; toMove is the colour
// loadsgf names.
bool LoadRecordLines(GtpSession& s, const GameRecord& r, int moves, Colour& toMove,
                     std::string& error) {
    // The moves of the SGF form of the first lines (passes for move numbers
    // the record leaves out), then the whole game loaded up to the next one.
    SgfGame first, whole;
    if (!SgfOfLines(r, static_cast<size_t>(moves), first, error) ||
        !SgfOfLines(r, r.Lines.size(), whole, error))
        return false;
    const long upTo = static_cast<long>(first.Moves.size()) + 1;
    if (!GtpLoadSgfGame(s, whole, upTo, toMove, error)) return false;
    return true;
}

// Runs the watched machine move on a copy and writes its text: the part for
// people, then the part for programs.
std::string ExplainText(GtpSession& s, Colour colour, const std::string& file, int moves,
                        bool tables, const Point* record) {
    Session& g = s.g();
    GtpLoadJoseki(s);
    const MachineView v =
        ViewMachineMove(g, colour, nullptr, g.plat.DataFilePath(JosekiFileName), tables);
    if (!v.Messages.empty()) g.quiet.Consistency(v.Messages);
    const MoveWatch& watch = v.Watch;

    std::string out = "explain " + EscapeControl(file) + " move " + std::to_string(moves) +
                      " side " + (colour == White ? "White" : "Black") + " seed " +
                      std::to_string(s.Seed) + "\n";
    out += "\n" + PeopleText(v, record) + "\nFOR PROGRAMS\n";
    out += "Game_stage " + std::to_string(v.Stage) + "\n";
    out += std::string("Sides_done ") + (v.SidesDone ? "1" : "0") + "\n";
    if (tables) PutPositionTables(out, watch, BoardText(v.After));
    for (size_t i = 0; i < v.Maps.size(); ++i) {
        if (StepName(static_cast<int>(i)) == nullptr) continue;
        out += std::string("MAP ") + StepName(static_cast<int>(i)) + "\n";
        PutMap(out, v.Maps[i]);
        if (tables && static_cast<MoveStep>(i) == MoveStep::Analyze) PutGroupAnalysis(out, watch);
    }
    out += "NOISE\n";
    PutMap(out, watch.Noise);
    for (int k = 0; k <= CandidateCount; ++k)
        out += "CAND " + std::to_string(k) + " " + std::to_string(v.Cand.X[k]) + " " +
               std::to_string(v.Cand.Y[k]) + " " + std::to_string(v.Cand.Score[k]) + " " +
               std::to_string(v.Cand.Merit[k]) + "\n";
    out += "CHOSEN " + std::to_string(v.Chosen.X) + " " + std::to_string(v.Chosen.Y) + " " +
           VertexText(v.Chosen.X, v.Chosen.Y) + "\n";
    return out;
}

// Replays the record into a fresh GTP engine and explains its next move.
int RunExplain(const CommandLine& cl) {
    const ExplainOptions o{cl.File, cl.Moves, cl.SeedGiven, cl.Seed, cl.Tables};
    GameRecord r;
    std::string error;
    if (!ReadRecord(o.File, r, error)) {
        std::fprintf(stderr, "gogame: %s\n", EscapeControl(error).c_str());
        return 1;
    }
    const int total = static_cast<int>(r.Lines.size());
    const int moves = o.Moves < 0 ? total : o.Moves;
    if (moves > total) {
        std::fprintf(stderr, "gogame: %s has %d move lines; --move %d is past its end\n",
                     EscapeControl(o.File).c_str(), total, moves);
        return 1;
    }
    const int setup = SetupLines(r);
    if (moves < setup) {
        std::fprintf(stderr,
                     "gogame: the first %d move lines of %s are its set-up stones; --move needs "
                     "a number from %d to %d\n",
                     setup, EscapeControl(o.File).c_str(), setup, total);
        return 1;
    }
    {
        // Every line replayed must be a move the rules allow.
        HeadlessPlatform plat({}, HeadlessOptions{});
        auto check = std::make_unique<Session>(plat);
        NewAnalysisGame(*check);
        int played = 0;
        std::string reason;
        if (!PlayGameRecord(*check, r, moves, played, reason)) {
            std::fprintf(stderr, "gogame: %s: move line %d \"%s\" is not legal: %s\n",
                         EscapeControl(o.File).c_str(), played + 1,
                         EscapeControl(r.Lines[static_cast<size_t>(played)].Move.Text).c_str(),
                         EscapeControl(reason).c_str());
            return 1;
        }
    }
    try {
        GtpSession s(o.HaveSeed ? o.Seed : VaryingSeed(), cl.Machine);
        Colour toMove = Black;
        if (!LoadRecordLines(s, r, moves, toMove, error)) {
            std::fprintf(stderr, "gogame: %s: %s\n", EscapeControl(o.File).c_str(),
                         EscapeControl(error).c_str());
            return 1;
        }
        // The record's next move, when it has one, is judged by the same view.
        Point next;
        const bool haveNext = moves < total;
        if (haveNext)
            next =
                Point{r.Lines[static_cast<size_t>(moves)].X, r.Lines[static_cast<size_t>(moves)].Y};
        const std::string text =
            ExplainText(s, toMove, o.File, moves, o.Tables, haveNext ? &next : nullptr);
        OutputCheck out(stdout);
        out.Write(text);
        return out.Finish("gogame", 0);
    } catch (const FatalError& e) {
        std::fprintf(stderr, "gogame: %s\n", e.what());
        return 1;
    }
}

} // namespace go
