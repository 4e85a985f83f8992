// Loading a stored SGF game into the GTP engine's game.
#include "gtp/gtp_sgf.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gtp/gtp_engine.h"
#include "play/move_making.h"
#include "records/sgf_reader.h"

namespace go {

namespace {

const char* const CannotLoad = "cannot load file";

// Reads a komi value; false when the text is no finite number.
bool ReadKomi(const std::string& text, double& komi) {
    if (text.empty() || text.size() > 40) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    komi = v;
    return true;
}

} // namespace

// Loads an SGF game: set-up stones, then the moves before move upTo.
bool GtpLoadSgf(GtpSession& s, const std::string& path, long upTo, Colour& toMove,
                std::string& error) {
    SgfGame sgf;
    std::string reason;
    if (!ReadSgfFile(path, sgf, reason)) {
        std::fprintf(stderr, "gogame: loadsgf: %s\n", reason.c_str());
        error = CannotLoad;
        return false;
    }
    return GtpLoadSgfGame(s, sgf, upTo, toMove, error);
}

// Loads an SGF game already read: set-up stones, then the moves before move
// upTo.
bool GtpLoadSgfGame(GtpSession& s, const SgfGame& sgf, long upTo, Colour& toMove,
                    std::string& error) {
    // Fails with the reason told; the caller puts the game back.
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "gogame: loadsgf: %s\n", why.c_str());
        error = CannotLoad;
        return false;
    };
    NewGtpGame(s);
    double komi = 0;
    if (ReadKomi(sgf.InfoValue("KM"), komi)) s.gtp.Komi = komi;
    if ((!sgf.BlackSetup.empty() || !sgf.WhiteSetup.empty()) &&
        !GtpPlaceSetup(s, sgf.BlackSetup, sgf.WhiteSetup))
        return fail("the setup stones leave a chain without a liberty");
    const size_t total = sgf.Moves.size();
    const size_t count = upTo >= 1 ? std::min(total, static_cast<size_t>(upTo - 1)) : total;
    for (size_t i = 0; i < count; ++i) {
        const SgfMove& m = sgf.Moves[i];
        // The lead is counted once, after the last move.
        if (!GtpPlay(s, m.Side, m.X, m.Y, false))
            return fail("move " + std::to_string(i + 1) + " is not legal");
    }
    if (count > 0) CountLead(s.g());
    const std::string player = sgf.InfoValue("PL");
    if (count < total)
        toMove = sgf.Moves[count].Side;
    else if (count == 0 && (player == "B" || player == "W"))
        toMove = player == "W" ? White : Black;
    else
        toMove = s.g().b.SideToMove;
    return true;
}

} // namespace go
