// The console's side of the engine's trace seam: every event drawn on the
// text screen as the program has always shown it, the pauses through which
// the debug menu opens, the log lines into GameLog.log, and the keys of the
// look-ahead read from the keyboard and answered as its requests.
#pragma once

#include "board/engine_trace.h"

namespace go {

struct Game;

class ConsoleTrace : public EngineTrace {
  public:
    explicit ConsoleTrace(Game& g) : g_(g) {}

    void Progress(const std::string& label) override;
    void Pause() override;
    void MarkPoint(int x, int y, const std::string& text, int colour) override;
    void UnmarkPoint(int x, int y) override;
    void PointChanged(int x, int y) override;
    void IllegalMove(const std::string& l1, const std::string& l2, const std::string& l3) override;
    void ShowCaptures() override;
    void BumpOnStone(const std::string& title, int x, int y, int16_t n) override;
    void StoneWithoutUnit(int x, int y, PosState state, int16_t u) override;
    void GameStage(int stage) override;
    void ShowGroup(Colour c, int16_t group, int16_t linkCount, int16_t unitCount,
                   const AnalysisState& tables) override;
    void ShowApproaches(const std::string& title, const AnalysisState& tables) override;
    void ShowPointList(const std::string& title, int16_t count, const PointList& list) override;
    void MachineMoveBegins(bool beginning, bool sidesDone) override;
    void OpeningBegins() override;
    void ShowMerits(const MoveGenState& candidates, const IntMap& merit) override;
    void ThreeInRow(int16_t d12, int16_t d13, int16_t d23) override;
    void Remark(const std::string& text, int row = 0) override;
    void Consistency(const std::string& text, int row = 0) override;
    LookAheadRequest Request() override;
    void Log(const std::string& line) override;
    void LogText(const std::string& text) override;

  private:
    Game& g_;
};

} // namespace go
