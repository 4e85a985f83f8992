// The engine behind the GTP front end: one game on the GTP platform, with no
// console, moved by the commit step, bookkeeping, take-back and machine move
// that the console plays through too, and the few things a protocol asks that
// the console does not keep (komi, time settings, the set-up that take-back
// leaves alone).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "gtp/gtp_platform.h"
#include "movegen/machine_settings.h"
#include "play/play_observer.h"
#include "records/session.h"

namespace go {

// The time settings and the time left that a controller reports.
struct GtpClock {
    long MainTime = 0;
    long ByoYomiTime = 0;
    long ByoYomiStones = 0;
    long TimeLeft[3] = {0, 0, 0};   // by colour, entry 0 unused
    long StonesLeft[3] = {0, 0, 0}; // by colour, entry 0 unused
};

// What GTP keeps beside the game: komi, the time settings and the set-up.
struct GtpState {
    double Komi = 0.0;
    GtpClock Clock;
    // Entries of the move list that set the game up (handicap stones and
    // their passes); take-back stops above them.
    int SetupEntries = 0;
};

// The state a command may change, copied whole before a command that changes
// the game, so that putting it back after a failure leaves no trace of the
// command (gtp_engine.cpp).
struct GtpSnapshot;

struct GtpSession {
    explicit GtpSession(uint32_t seed, const MachineSettings& settings = {});
    ~GtpSession();
    GtpSession(const GtpSession&) = delete;
    GtpSession& operator=(const GtpSession&) = delete;

    GtpPlatform plat;
    // The seed the random generator started from.
    uint32_t Seed = 0;
    std::unique_ptr<Session> game;
    Session& g() { return *game; }
    // Shows nothing of the moves made: the engine draws and waits for nothing.
    PlayObserver view;

    GtpState gtp;
    // The one buffer of the snapshot, made at the first snapshot and kept.
    std::unique_ptr<GtpSnapshot> snapshot;
};

// Copies the engine, the game's state, the record of its files and GTP's own
// state whole into the session's snapshot buffer.
void TakeSnapshot(GtpSession& s);
// Puts back what the last snapshot holds; the engine keeps its trace.
void RestoreSnapshot(GtpSession& s);

// Starts a new game on an empty board, Black to move; komi and the time
// settings stay.
void NewGtpGame(GtpSession& s);
// Tells whether no stone stands on the board.
bool BoardEmpty(const Session& g);
// Plays a move (x = 0: a pass) for colour through the commit step and the
// bookkeeping; colour becomes the side to move first.  False, with nothing
// changed, when the move is illegal.  Without countLead the lead is not
// counted (CountLead counts it after the last of many moves).
bool GtpPlay(GtpSession& s, Colour colour, int x, int y, bool countLead = true);
// Runs the machine move for colour and returns its point (0, 0 for a pass).
// With commit the move is then played; without, it is chosen on a copy of the
// engine, which draws from its own copy of the generator, so that nothing of
// the game changes.
Point GtpGenMove(GtpSession& s, Colour colour, bool commit);
// Reads the joseki library into the game unless it is loaded, so that the
// session reads it once and every copy of the engine shares it.
void GtpLoadJoseki(GtpSession& s);
// Gives a copy of the engine, reporting to the quiet trace, on which the
// machine move for colour can run as GtpGenMove runs it without commit: the
// game stays as it is.
Engine GtpMoveCopy(GtpSession& s, Colour colour);
// Takes the last move back; false when only the set-up is left.
bool GtpUndo(GtpSession& s);
// Places Black stones on an empty board as the handicap of the initial menu
// places them, White to move.
void GtpPlaceHandicap(GtpSession& s, const std::vector<Point>& points);
// Places set-up stones of both colours on an empty board, each recorded as a
// handicap stone is (with a pass of the other colour after it); the side
// after the last stone's colour moves next.  False when the stones leave a
// chain without a liberty; the caller then puts the game back.
bool GtpPlaceSetup(GtpSession& s, const std::vector<Point>& black, const std::vector<Point>& white);
// The points of colour's stones, X outer and Y inner.
std::vector<Point> StonesOf(const Session& g, Colour colour);
// The area count: Black's stones and the empty regions that only Black
// borders, minus White's, minus komi.  No stones are taken as dead.
double AreaScore(const Session& g, double komi);
// The influence count of the position, positive when Black leads.
int InfluenceLead(const Session& g);
// The analysis tables of the position as --analyse prints them, from a pass
// run on a copy of the engine.
std::string AnalyseText(GtpSession& s);

} // namespace go
