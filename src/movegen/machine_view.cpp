// The machine's view of a position, from a machine move run on a copy of the
// engine, and its text for people.
#include "movegen/machine_view.h"

#include <algorithm>
#include <cstdio>

#include "board/rules.h"
#include "movegen/engine.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_move.h"

namespace go {

namespace {

// The names of the steps that give merit, by step; the analysis pass gives
// none and has no map.
constexpr std::array<const char*, MoveStepCount> StepNames = {
    "base",         "corners",      "sides",           nullptr,           "analyze",
    "suicide",      "defend-link",  "contested-links", "attack-links",    "attack-weak-units",
    "three-in-row", "defend-units", "boost-influence", "strengthen-links"};

// What each step rewards, by step, in a few words.
constexpr std::array<const char*, MoveStepCount> StepWords = {
    "the start: 1 on the edge, 6 on lines 2-4, 3 in the centre",
    "the opening's corners: joseki moves and empty corners",
    "the opening's sides: extensions along the third line",
    nullptr,
    "own groups' borders, weak groups, pushes through his lines",
    "taking a lone stone his last move left in atari",
    "the other via point of a link his last move attacked",
    "crossing links: cutting his or keeping ours",
    "via points of his links beside our stones (open board)",
    "liberties of his units that are short of liberties",
    "the vital point of a group's three-point eye space",
    "saving our weak units: counter-attack, connect, extend",
    "points of weak own influence near his stones (later on)",
    "the via point of our links of kind S"};

// The trace of the copy's move: it draws nothing, logs nothing and keeps any
// consistency message.
class ViewTrace : public EngineTrace {
  public:
    void Consistency(const std::string& text, int) override {
        messages_ += text;
        if (text.empty() || text.back() != '\n') messages_ += '\n';
    }
    const std::string& Messages() const { return messages_; }

  private:
    std::string messages_;
};

// The map each merit step left; a step that did not report keeps the map of
// the step before it.
std::array<IntMap, MoveStepCount> StepMaps(const MoveWatch& w) {
    std::array<IntMap, MoveStepCount> maps = w.Maps;
    for (size_t i = 1; i < maps.size(); ++i)
        if (!w.Reported[i]) maps[i] = maps[i - 1];
    return maps;
}

// Marks the points colour may play on the position of e.
void FindLegalPoints(Engine& e, MachineView& v) {
    const bool debug = e.DebugOn;
    e.DebugOn = false; // a refused point is not shown
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (LegalMove(e, x, y)) {
                v.Legal(x, y) = Black;
                ++v.LegalCount;
            }
    e.DebugOn = debug;
}

// Returns a look-ahead merit in words.
std::string MeritWords(int16_t merit) {
    return merit == IllegalLookAhead ? "illegal" : std::to_string(merit);
}

} // namespace

// Runs the watched machine move on a copy of the engine.
MachineView ViewMachineMove(const Engine& g, Colour colour,
                            const std::shared_ptr<const JosekiLibrary>& joseki,
                            const std::string& josekiPath, bool tables,
                            std::shared_ptr<const JosekiLibrary>* read) {
    MachineView v;
    v.Side = colour;
    v.Stage = g.an.Game_stage;
    v.SidesDone = g.op.Sides_done;
    ViewTrace quiet;
    Engine e = g;
    e.tracer = &quiet;
    e.LogOn = false;   // the copy writes nothing to the game log
    e.DebugOn = false; // and shows nothing
    e.b.SideToMove = colour;
    e.b.Opponent = OtherColour(colour);
    if (!e.op.JosekiLoaded) {
        if (joseki != nullptr) {
            e.mv.Joseki = joseki;
            e.op.JosekiLoaded = true;
        } else if (ReadJosekiLibrary(e, josekiPath) && read != nullptr) {
            *read = e.mv.Joseki;
        }
    }
    FindLegalPoints(e, v);
    {
        ExplainTrace trace(e, tables);
        v.Chosen = ChooseMachineMove(e);
        v.Watch = trace.Watch();
    }
    for (int k = 0; k <= CandidateCount; ++k) {
        v.Cand.X[k] = e.mv.CandX[k];
        v.Cand.Y[k] = e.mv.CandY[k];
        v.Cand.Score[k] = e.mv.CandScore[k];
        v.Cand.Merit[k] = e.mv.CandMerit[k];
    }
    v.Maps = StepMaps(v.Watch);
    v.After = e.b;
    v.Messages = quiet.Messages();
    return v;
}

// Gives the step's name.
const char* StepName(int step) {
    return step >= 0 && step < MoveStepCount ? StepNames[static_cast<size_t>(step)] : nullptr;
}

// Gives the last step's map.
const IntMap& FinalMerits(const MachineView& v) {
    return v.Maps[static_cast<size_t>(MoveStepCount - 1)];
}

// Writes a point's name.
std::string PointName(int x, int y) {
    if (!OnBoard(x, y)) return "pass";
    return std::string(1, ColLetters[x]) + std::to_string(y);
}

// Writes the final merit of a point and the steps that changed it.
std::string BreakdownText(const MachineView& v, int x, int y) {
    const int final = FinalMerits(v)(x, y);
    char head[32];
    std::snprintf(head, sizeof head, "%-4s%3d =", PointName(x, y).c_str(), final);
    std::string out = head;
    int before = 0;
    bool first = true;
    for (size_t i = 0; i < v.Maps.size(); ++i) {
        if (StepNames[i] == nullptr) continue;
        const int now = v.Maps[i](x, y);
        const int change = now - before;
        before = now;
        if (change == 0 && !first) continue;
        if (first)
            out += std::string(" ") + StepNames[i] + " " + std::to_string(change);
        else
            out += std::string(change < 0 ? " - " : " + ") + StepNames[i] + " " +
                   std::to_string(change < 0 ? -change : change);
        first = false;
    }
    return out;
}

// Counts the legal points of higher final merit.
int MeritRank(const MachineView& v, int x, int y) {
    const IntMap& final = FinalMerits(v);
    const int merit = OnBoard(x, y) ? final(x, y) : 0;
    int higher = 0;
    for (int px = 1; px <= BoardSize; ++px)
        for (int py = 1; py <= BoardSize; ++py)
            if (v.Legal(px, py) != Empty && final(px, py) > merit) ++higher;
    return higher + 1;
}

// Sorts the empty points by falling final merit.
std::vector<Point> BestMeritPoints(const MachineView& v, int count) {
    const IntMap& final = FinalMerits(v);
    std::vector<Point> points;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (v.Watch.Board(x, y) == Empty)
                points.push_back(Point{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    std::stable_sort(points.begin(), points.end(), [&](const Point& a, const Point& b) {
        return final(a.X, a.Y) > final(b.X, b.Y);
    });
    if (points.size() > static_cast<size_t>(count)) points.resize(static_cast<size_t>(count));
    return points;
}

// Sorts the filled candidate slots by falling score.
std::vector<int> CandidatesByScore(const MachineView& v) {
    std::vector<int> slots;
    for (int k = 1; k <= CandidateCount; ++k)
        if (v.Cand.X[k] != 0) slots.push_back(k);
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return v.Cand.Score[a] > v.Cand.Score[b]; });
    return slots;
}

// Writes the candidates for people and the reason of the choice.
std::string CandidatesText(const MachineView& v) {
    const bool passes = !OnBoard(v.Chosen.X, v.Chosen.Y);
    int best = 0;
    for (int k = 1; k <= CandidateCount; ++k)
        if (v.Cand.X[k] == v.Chosen.X && v.Cand.Y[k] == v.Chosen.Y && !passes) best = k;
    std::string out;
    if (passes)
        out += "The machine passes: no candidate's look-ahead merit is above passing's, " +
               MeritWords(v.Cand.Merit[0]) + ".\n";
    else
        out += "The machine plays " + PointName(v.Chosen.X, v.Chosen.Y) +
               ": of the candidates it has the highest look-ahead merit, " +
               MeritWords(v.Cand.Merit[best]) + ", above passing's " + MeritWords(v.Cand.Merit[0]) +
               ".\n";
    out += "\nThe candidates by score (final merit + noise), each tried by the look-ahead:\n";
    for (int k : CandidatesByScore(v)) {
        char line[96];
        std::snprintf(line, sizeof line, "%c %-4s  score %4d  look-ahead merit %s\n",
                      k == best ? '*' : ' ', PointName(v.Cand.X[k], v.Cand.Y[k]).c_str(),
                      v.Cand.Score[k], MeritWords(v.Cand.Merit[k]).c_str());
        out += line;
    }
    out += "Passing: look-ahead merit " + MeritWords(v.Cand.Merit[0]) + "\n";
    out += "Chosen: " + PointName(v.Chosen.X, v.Chosen.Y) + "\n";
    return out;
}

// Writes the record's move with its merit, rank and breakdown.
std::string RecordMoveText(const MachineView& v, int x, int y) {
    if (!OnBoard(x, y)) return "Played in the record: pass\n";
    const std::string name = PointName(x, y);
    if (v.Legal(x, y) == Empty) return "Played in the record: " + name + ", not a legal point\n";
    return "Played in the record: " + name + ", merit " + std::to_string(FinalMerits(v)(x, y)) +
           ", rank " + std::to_string(MeritRank(v, x, y)) + " of " + std::to_string(v.LegalCount) +
           "\n" + BreakdownText(v, x, y) + "\n";
}

// Writes the steps' names and what they reward.
std::string GlossaryText() {
    std::string out;
    for (size_t i = 0; i < StepNames.size(); ++i) {
        if (StepNames[i] == nullptr) continue;
        char line[112];
        std::snprintf(line, sizeof line, "%-17s %s\n", StepNames[i], StepWords[i]);
        out += line;
    }
    return out;
}

// Writes the whole part for people.
std::string PeopleText(const MachineView& v, const Point* record) {
    std::string out = CandidatesText(v);
    if (record != nullptr) out += "\n" + RecordMoveText(v, record->X, record->Y);
    out += "\nThe points of highest merit, with the steps that gave it:\n";
    for (const Point& p : BestMeritPoints(v, BestPointCount))
        out += BreakdownText(v, p.X, p.Y) + "\n";
    out += "\nThe steps, and what each gives merit to:\n" + GlossaryText();
    return out;
}

} // namespace go
