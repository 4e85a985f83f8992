// A trace that passes every event on to another trace, so that a trace that
// watches a machine move overrides only the events it watches and the move
// runs as it would without it.
#pragma once

#include "board/engine_trace.h"

namespace go {

// Wraps one trace and relays each call to it at once, arguments unchanged, keeping no state but
// the pointer to it. The wrapped trace may itself be a forwarder, so wrappers stack and a call
// runs from the outermost inwards. A subclass that overrides an event cuts it off from the inner
// trace unless it also calls the version here or goes through Inner(). A virtual event added to
// EngineTrace needs a forwarder here too, or it would stop at this layer or leave the class
// abstract.
class ForwardingTrace : public EngineTrace {
  public:
    // Keeps only the address of inner, so inner must outlive this object.
    explicit ForwardingTrace(EngineTrace& inner) : inner_(&inner) {}

    // The trace every event goes on to.
    EngineTrace& Inner() const { return *inner_; }

    void Progress(const std::string& label) override { inner_->Progress(label); }
    void Pause() override { inner_->Pause(); }
    void MarkPoint(int x, int y, const std::string& text, int colour) override {
        inner_->MarkPoint(x, y, text, colour);
    }
    void UnmarkPoint(int x, int y) override { inner_->UnmarkPoint(x, y); }
    void PointChanged(int x, int y) override { inner_->PointChanged(x, y); }
    void IllegalMove(const std::string& l1, const std::string& l2, const std::string& l3) override {
        inner_->IllegalMove(l1, l2, l3);
    }
    void ShowCaptures() override { inner_->ShowCaptures(); }
    void BumpOnStone(const std::string& title, int x, int y, int16_t n) override {
        inner_->BumpOnStone(title, x, y, n);
    }
    void StoneWithoutUnit(int x, int y, PosState state, int16_t u) override {
        inner_->StoneWithoutUnit(x, y, state, u);
    }
    void GameStage(int stage) override { inner_->GameStage(stage); }
    void ShowGroup(Colour c, int16_t group, int16_t linkCount, int16_t unitCount,
                   const AnalysisState& tables) override {
        inner_->ShowGroup(c, group, linkCount, unitCount, tables);
    }
    void ShowApproaches(const std::string& title, const AnalysisState& tables) override {
        inner_->ShowApproaches(title, tables);
    }
    void ShowPointList(const std::string& title, int16_t count, const PointList& list) override {
        inner_->ShowPointList(title, count, list);
    }
    void MachineMoveBegins(bool beginning, bool sidesDone) override {
        inner_->MachineMoveBegins(beginning, sidesDone);
    }
    void OpeningBegins() override { inner_->OpeningBegins(); }
    void ShowMerits(const MoveGenState& candidates, const IntMap& merit) override {
        inner_->ShowMerits(candidates, merit);
    }
    void ThreeInRow(int16_t d12, int16_t d13, int16_t d23) override {
        inner_->ThreeInRow(d12, d13, d23);
    }
    // The default row is repeated because default arguments come from the static type: without it,
    // Remark(text) on a ForwardingTrace would not compile.
    void Remark(const std::string& text, int row = 0) override { inner_->Remark(text, row); }
    void StepDone(MoveStep step, const IntMap& merit) override { inner_->StepDone(step, merit); }
    void Consistency(const std::string& text, int row = 0) override {
        inner_->Consistency(text, row);
    }
    // Here an answer flows back: an override that drops the inner result hides the inner trace's
    // request from the caller.
    LookAheadRequest Request() override { return inner_->Request(); }
    void NoiseDrawn(const IntMap& noise) override { inner_->NoiseDrawn(noise); }
    void Log(const std::string& line) override { inner_->Log(line); }
    void LogText(const std::string& text) override { inner_->LogText(text); }

  private:
    // Not owned, and set from a reference, so no forwarder tests it for null.
    EngineTrace* inner_;
};

} // namespace go
