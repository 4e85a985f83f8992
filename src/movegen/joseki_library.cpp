// The joseki library (being built).
#include "movegen/joseki_library.h"

#include "shell/game.h"

namespace go {

void LoadJoseki(Game& g) {
    g.sh.JosekiLoaded = true;
}

void ReadJosekiLine(const Game&, int, MoveRec&, int16_t& x, int16_t&, std::string&) {
    x = 0;
}

} // namespace go
