// The trace that watches one machine move for "why did it play there?": it
// keeps the merit map after every step and the noise of every point, and,
// when asked, the tables the steps worked from; every event also goes on to
// the trace the engine had, so the move runs as it would without it.
#pragma once

#include <array>
#include <string>

#include "analysis/analysis_state.h"
#include "board/engine_trace.h"

namespace go {

struct Engine;

// What a watched machine move left: the maps by step (Reported tells which
// steps reported), the noise, the position, and with tables the position's
// tables as the steps saw them.
struct MoveWatch {
    std::array<IntMap, MoveStepCount> Maps{};
    std::array<bool, MoveStepCount> Reported{};
    IntMap Noise{};
    BoardMap Board{}; // the position as the move began

    // Kept only with tables.
    bool Tables = false;
    int16_t LastX = 0, LastY = 0; // the last move as the machine read it
    Colour LastColour = 0;
    int MovesPlayed = 0;
    LinkRec AttackedLink{};
    std::string AnalysisTables; // the analysis pass' tables as --analyse prints them
    IntMap UnitMap{};
    BoardMap GroupMap{};
    IntMap GroupNumMap{};
    Colour Side = Black;
    GroupTable SideGroups{}; // the side's groups as the group analysis left them
    int SideGroupCount = 0;
    std::array<ApproachRec, MaxApproaches + 1> Approaches{};
};

class ExplainTrace : public EngineTrace {
  public:
    // Becomes the trace of g; the trace g had gets every event as well.
    ExplainTrace(Engine& g, bool tables);
    // Gives g its own trace back.
    ~ExplainTrace() override;
    ExplainTrace(const ExplainTrace&) = delete;
    ExplainTrace& operator=(const ExplainTrace&) = delete;

    const MoveWatch& Watch() const { return watch_; }
    // Watches e from now on: the copy of the engine the move runs on.
    void Follow(Engine& e) { g_ = &e; }

    void StepDone(MoveStep step, const IntMap& merit) override;
    void NoiseDrawn(const IntMap& noise) override;

    void Progress(const std::string& label) override { inner_.Progress(label); }
    void Pause() override { inner_.Pause(); }
    void MarkPoint(int x, int y, const std::string& text, int colour) override {
        inner_.MarkPoint(x, y, text, colour);
    }
    void UnmarkPoint(int x, int y) override { inner_.UnmarkPoint(x, y); }
    void PointChanged(int x, int y) override { inner_.PointChanged(x, y); }
    void IllegalMove(const std::string& l1, const std::string& l2, const std::string& l3) override {
        inner_.IllegalMove(l1, l2, l3);
    }
    void ShowCaptures() override { inner_.ShowCaptures(); }
    void BumpOnStone(const std::string& title, int x, int y, int16_t n) override {
        inner_.BumpOnStone(title, x, y, n);
    }
    void StoneWithoutUnit(int x, int y, PosState state, int16_t u) override {
        inner_.StoneWithoutUnit(x, y, state, u);
    }
    void GameStage(int stage) override { inner_.GameStage(stage); }
    void ShowGroup(Colour c, int16_t group, int16_t linkCount, int16_t unitCount) override {
        inner_.ShowGroup(c, group, linkCount, unitCount);
    }
    void ShowApproaches(const std::string& title) override { inner_.ShowApproaches(title); }
    void ShowPointList(const std::string& title, int16_t count, const PointList& list) override {
        inner_.ShowPointList(title, count, list);
    }
    void MachineMoveBegins(bool beginning, bool sidesDone) override {
        inner_.MachineMoveBegins(beginning, sidesDone);
    }
    void OpeningBegins() override { inner_.OpeningBegins(); }
    void ShowMerits() override { inner_.ShowMerits(); }
    void ThreeInRow(int16_t d12, int16_t d13, int16_t d23) override {
        inner_.ThreeInRow(d12, d13, d23);
    }
    void Remark(const std::string& text, int row = 0) override { inner_.Remark(text, row); }
    void Consistency(const std::string& text, int row = 0) override {
        inner_.Consistency(text, row);
    }
    int PollKey() override { return inner_.PollKey(); }
    void HoldKeys() override { inner_.HoldKeys(); }
    void Log(const std::string& line) override { inner_.Log(line); }
    void LogText(const std::string& text) override { inner_.LogText(text); }

  private:
    Engine* g_;
    Engine& owner_;
    EngineTrace& inner_;
    MoveWatch watch_;
};

} // namespace go
