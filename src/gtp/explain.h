// "gogame --explain FILE.GAM [--move N] [--seed S] [--tables]" and GTP's
// "gogame-explain [colour]": why the machine plays where it plays.  One
// whole machine move is run as GTP's genmove runs it, and the merit map after
// each of its steps, the noise, the candidates with their look-ahead merits
// and the chosen point are printed as plain text after a part for people:
// the candidates and why the chosen one won, the record's move with its rank,
// the best points with the steps that gave them their merit, and the steps'
// glossary.
#pragma once

#include <cstdint>
#include <string>

#include "board/board_state.h"
#include "records/command_line.h"

namespace go {

struct GameRecord;
struct GtpSession;

// The options of --explain, from the command line.
struct ExplainOptions {
    std::string File;
    int Moves = -1;        // the move lines to replay; all when < 0
    bool HaveSeed = false; // without a seed one that varies is drawn
    uint32_t Seed = 0;
    bool Tables = false;
};

// Replays the record, explains the machine move of the side to move and
// prints the text; the exit status (1 for a file that is no record or a
// move number past its end).
int RunExplain(const CommandLine& cl);

// Explains the machine move of colour on the position of the session and
// leaves the session as it was; file and moves name the position on the
// first line, and record, when not null, is the move the record played next.
std::string ExplainText(GtpSession& s, Colour colour, const std::string& file, int moves,
                        bool tables, const Point* record = nullptr);

// Reads a game record whole; false with the message for the user.
bool ReadRecord(const std::string& file, GameRecord& r, std::string& error);
// The leading move lines of a record that are its set-up stones: the lines
// numbered 1 at its start, when there are two or more (one such line is
// Black's first move).
int SetupLines(const GameRecord& r);
// Sets the session to the position after the first moves lines of the
// record, as loadsgf of the record's SGF form does; toMove is the colour
// loadsgf names.
bool LoadRecordLines(GtpSession& s, const GameRecord& r, int moves, Colour& toMove,
                     std::string& error);

} // namespace go
