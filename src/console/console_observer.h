// The console's play observer: draws the stone, sounds its tone, warns of
// atari, shows the panel and the replayed comment, and waits, as the
// terminal shows every move.
#pragma once

#include <string>

#include "play/play_observer.h"

namespace go {

struct Game;

class ConsoleObserver : public PlayObserver {
  public:
    explicit ConsoleObserver(Game& g) : g_(g) {}

    void CommitBegins() override;
    void StonePlaced(int x, int y) override;
    void StoneTone() override;
    void Atari(int units) override;
    void Panel(int lead) override;
    void Comment(const std::string& comment) override;
    void MovePause(bool quick) override;
    void PointDrawn(int x, int y) override;
    void MoveRefused(int x, int y) override;
    void StoredGameEnded() override;

  private:
    Game& g_;
};

} // namespace go
