// Loading a stored SGF game into the GTP engine's game.
#include "shell/gtp_sgf.h"

#include "shell/gtp_engine.h"

namespace go {

// Refuses every file until the SGF reader is there.
bool GtpLoadSgf(GtpSession&, const std::string&, long, Colour&, std::string& error) {
    error = "cannot load file";
    return false;
}

} // namespace go
