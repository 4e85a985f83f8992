// The replay's guess mode: the user guesses the record's next move, by cursor
// or typed, before it is fetched; the record's move, the guess and the
// machine's own choice are then marked on the board, with a tally by
// stretch of the game, hints that narrow down where the next move is, the
// machine's view over the whole screen, and a summary where the replay
// stops.  Every guess is judged on a copy of the engine with a copy of its
// generator, and the move is then fetched as "1- Get a move" fetches it.
#pragma once

namespace go {

struct Game;

// What a guess came to.
enum class GuessResult {
    Guessed,   // a guess was made: the move is to be fetched
    Cancelled, // the entry was cancelled: nothing is fetched
    NoGuess,   // the next line is no move to guess: it is fetched as it is
};

// Writes the margin lines of guess mode: the last reveal on lines 11 and 13,
// the tally on line 14.
void DrawGuessLines(Game& g);
// Draws the marks of a reveal whose move has been made, before the menu.
void BeforeReplayMenu(Game& g);
// Draws the board again after a choice when marks or a hint area were on it.
void AfterReplayChoice(Game& g);
// Forgets the last reveal and the hints when a move is fetched without a
// guess.
void PlainFetch(Game& g);
// Reads the user's guess of the next stored move (cursor or typed) and
// judges it against the record and the machine's own choice.
GuessResult GuessNextMove(Game& g, bool cursor);
// Draws an area that holds the next stored move, smaller than the last hint.
void ShowHint(Game& g);
// Shows the machine's view over the whole screen, up to three pages.
void ShowMachineView(Game& g);
// Shows the summary of the guesses and logs it, when guesses were made.
void ShowGuessSummary(Game& g);

} // namespace go
