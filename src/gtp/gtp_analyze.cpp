// GoGui's analyze commands over the machine's view of the position.
#include "gtp/gtp_analyze.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/analysis_engine.h"
#include "analysis/analysis_text.h"
#include "gtp/gtp_engine.h"
#include "gtp/gtp_protocol.h"
#include "movegen/influence.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_view.h"

namespace go {

namespace {

// The colours of the groups, Black's and White's, used in turn.
constexpr std::array<const char*, 6> BlackGroupColours = {"#c00000", "#c06000", "#a0a000",
                                                          "#c000c0", "#804000", "#ff8080"};
constexpr std::array<const char*, 6> WhiteGroupColours = {"#0000c0", "#008080", "#00a000",
                                                          "#6060ff", "#004080", "#80c0ff"};
// The colours of the candidates: the chosen one, the others.
constexpr const char* ChosenColour = "#00c000";
constexpr const char* CandidateColour = "#4080ff";

// Runs the machine move of colour on a copy and gives the view.
MachineView View(GtpSession& s, Colour colour) {
    Session& g = s.g();
    GtpLoadJoseki(s);
    MachineView v = ViewMachineMove(g, colour, nullptr, g.plat.DataFilePath(JosekiFileName), false);
    if (!v.Messages.empty()) g.quiet.Consistency(v.Messages);
    return v;
}

// Writes a number of [-1, 1] with at most three decimals: 1, -0.5, 0.125.
std::string Scaled(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string t = buf;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    if (t == "-0") t = "0";
    return t;
}

// Writes a map as GoGui's dboard: 19 rows of 19 numbers, row 19 first,
// scaled by the largest magnitude so that every value lies in [-1, 1].
template <typename Value> std::string DBoard(Value value) {
    int largest = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) largest = std::max(largest, std::abs(value(x, y)));
    std::string out;
    for (int y = BoardSize; y >= 1; --y) {
        for (int x = 1; x <= BoardSize; ++x) {
            if (x > 1) out += ' ';
            out += Scaled(largest == 0 ? 0.0 : static_cast<double>(value(x, y)) / largest);
        }
        out += '\n';
    }
    return out;
}

} // namespace

// Lists the analyze commands in GoGui's form.
std::string AnalyzeCommandList() {
    return "dboard/Merit map/gogame-merit_map %c\n"
           "dboard/Merit of one step/gogame-step_merit %c %s\n"
           "gfx/Candidates/gogame-candidates %c\n"
           "dboard/Influence/gogame-influence\n"
           "gfx/Groups/gogame-groups\n"
           "string/Why there/gogame-reasons %c";
}

// Scales the final merit map.
std::string MeritBoardText(GtpSession& s, Colour colour) {
    const MachineView v = View(s, colour);
    const IntMap& final = FinalMerits(v);
    return DBoard([&](int x, int y) { return static_cast<int>(final(x, y)); });
}

// Scales what one step added to the map of the step before it.
bool StepBoardText(GtpSession& s, Colour colour, const std::string& step, std::string& out) {
    int index = -1;
    for (int i = 0; i < MoveStepCount; ++i)
        if (StepName(i) != nullptr && step == StepName(i)) index = i;
    if (index < 0) return false;
    const MachineView v = View(s, colour);
    // The step before that gave merit; the analysis pass gives none.
    int before = index - 1;
    while (before >= 0 && StepName(before) == nullptr) --before;
    const IntMap& now = v.Maps[static_cast<size_t>(index)];
    out = DBoard([&](int x, int y) {
        const int was = before < 0 ? 0 : v.Maps[static_cast<size_t>(before)](x, y);
        return now(x, y) - was;
    });
    return true;
}

// Labels the candidates "score/merit" and colours them.
std::string CandidatesGfx(GtpSession& s, Colour colour) {
    const MachineView v = View(s, colour);
    std::string labels, chosen, others;
    for (int k : CandidatesByScore(v)) {
        const std::string p = VertexText(v.Cand.X[k], v.Cand.Y[k]);
        const int16_t merit = v.Cand.Merit[k];
        labels += " " + p + " " + std::to_string(v.Cand.Score[k]) + "/" +
                  (merit == IllegalLookAhead ? std::string("x") : std::to_string(merit));
        if (v.Cand.X[k] == v.Chosen.X && v.Cand.Y[k] == v.Chosen.Y)
            chosen += " " + p;
        else
            others += " " + p;
    }
    std::string out;
    if (!labels.empty()) out += "LABEL" + labels + "\n";
    if (!chosen.empty()) out += std::string("COLOR ") + ChosenColour + chosen + "\n";
    if (!others.empty()) out += std::string("COLOR ") + CandidateColour + others + "\n";
    out += "TEXT chosen " + VertexText(v.Chosen.X, v.Chosen.Y) + "; labels are score/look-ahead " +
           "merit; passing " + std::to_string(v.Cand.Merit[0]) + "\n";
    return out;
}

// Scales the influence map of the position.
std::string InfluenceBoardText(GtpSession& s) {
    IntMap infl;
    ComputeInfluence(s.g().b.BanMap, infl);
    return DBoard([&](int x, int y) { return static_cast<int>(infl(x, y)); });
}

// Colours the points of each group of an analysis pass run on a copy.
std::string GroupsGfx(GtpSession& s) {
    AnalysisEngine e = s.g();
    AnalysePosition(e);
    std::string out;
    std::array<int, 3> used{0, 0, 0};
    for (const Colour c : {Black, White}) {
        for (int group = 1; group <= MaxGroups; ++group) {
            std::string points;
            for (int x = 1; x <= BoardSize; ++x)
                for (int y = 1; y <= BoardSize; ++y)
                    if (e.b.GroupMap(x, y) == c && e.b.GroupNumMap(x, y) == group)
                        points += " " + VertexText(x, y);
            if (points.empty()) continue;
            const auto& colours = c == Black ? BlackGroupColours : WhiteGroupColours;
            out += std::string("COLOR ") +
                   colours[static_cast<size_t>(used[c]++) % colours.size()] + points + "\n";
        }
    }
    out += "TEXT " + std::to_string(used[Black]) + " Black groups, " + std::to_string(used[White]) +
           " White groups\n";
    return out;
}

// Gives the part of the explanation for people.
std::string ReasonsText(GtpSession& s, Colour colour) {
    return PeopleText(View(s, colour), nullptr);
}

} // namespace go
