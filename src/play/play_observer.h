// What a front end is told while a move is made: the moments at which the
// console draws, sounds and waits, in the order the bookkeeping reaches
// them.  The base tells nothing, which is what GTP wants; the console's
// observer draws and waits as the terminal shows a move.
#pragma once

#include <string>

namespace go {

class PlayObserver {
  public:
    virtual ~PlayObserver() = default;

    // The commit step begins (the console puts its cursor at the top left,
    // where a debug trace of the legality check writes).
    virtual void CommitBegins() {}
    // The stone just placed at (x, y), highlighted.
    virtual void StonePlaced(int, int) {}
    // The tone of a stone placed.
    virtual void StoneTone() {}
    // The atari check of the new stone: units is the number of enemy units it
    // left with one liberty (a unit touched on two sides counts twice); each
    // gets its own pause, tone and "ATARI", and 0 erases the last warning.
    virtual void Atari(int) {}
    // The status panel with the lead counted last.
    virtual void Panel(int) {}
    // The comment of a replayed move.
    virtual void Comment(const std::string&) {}
    // The pause after a move; quick in replay and while debugging.
    virtual void MovePause(bool) {}
    // The point (x, y) drawn plain: the stone no longer highlighted, or the
    // point a take-back emptied.
    virtual void PointDrawn(int, int) {}
    // An illegal move refused at (x, y), with its pause.
    virtual void MoveRefused(int, int) {}
    // The end of the stored game being replayed; waits for Enter.
    virtual void StoredGameEnded() {}
};

} // namespace go
