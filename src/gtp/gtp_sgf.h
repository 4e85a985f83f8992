// Loading a stored SGF game into the GTP engine's game.
#pragma once

#include <string>

#include "board/board_state.h"

namespace go {

struct GtpSession;
struct SgfGame;

// Sets the game to the position of an SGF file before move upTo of its main
// line (the whole line when upTo < 1): its setup stones as the handicap is
// placed, then its moves through the commit step and the bookkeeping; komi
// from the file; the lead is counted once, for the position loaded.  toMove is
// the colour to move then.  False, with the reason in error, when the file
// cannot be loaded: the game is then left half-loaded, and the caller puts it
// back (RestoreSnapshot).
bool GtpLoadSgf(GtpSession& s, const std::string& path, long upTo, Colour& toMove,
                std::string& error);
// The same for an SGF game already read.
bool GtpLoadSgfGame(GtpSession& s, const SgfGame& sgf, long upTo, Colour& toMove,
                    std::string& error);

} // namespace go
