// The replay of a stored game: one fetch per turn, the replay menu with
// "7- Get nnn moves", and the exit at the end of the stored moves.
#pragma once

#include <string>

#include "console/turn_loop.h"
#include "play/move_making.h"

namespace go {

struct Game;

// One step of the turn loop in replay mode: the replay menu when no moves
// are left to fetch, then the next stored move into LastMove, MoveX, MoveY
// and the comment buffer.
TurnStep ReplayFetch(Game& g, std::string& comment);

} // namespace go
