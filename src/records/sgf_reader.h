// Reading game records in the Smart Game Format (SGF, FF[1] to FF[4], and the
// older .mgt files written in the same syntax): the game information, the
// setup stones and the main line of the first game tree of a file.
//
// Text is kept as the file's bytes: escapes are resolved ("\]" gives "]",
// "\\" gives "\", a backslash before a line end removes the line end), line
// ends become "\n" and other white space a blank; no character set is
// converted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/board_state.h"

namespace go {

// One property of the game information: its identifier in capital letters
// (the lower-case letters of older files dropped, so "AddBlack" is "AB") and
// its values, unescaped.
struct SgfProperty {
    std::string Id;
    std::vector<std::string> Values;
};

// One move of the main line.
struct SgfMove {
    Colour Side = Black;
    int16_t X = 0;       // column 1..19 from the left; X = Y = 0 is a pass
    int16_t Y = 0;       // row 1..19 from the bottom
    std::string Comment; // the C[] text of the move's node and of the nodes
                         // without a move that follow it
};

// The first game of an SGF file.
struct SgfGame {
    int FileFormat = 1; // FF, 1 when absent
    // The properties of the nodes up to the first move (that node included)
    // other than moves, setup stones and comments, in file order (at most
    // MaxSgfInfoProperties of them, each with at most MaxSgfInfoValues values).
    std::vector<SgfProperty> Info;
    // The setup stones (AB, AW, less AE) of the nodes before the first move,
    // in file order, each point once.
    std::vector<Point> BlackSetup;
    std::vector<Point> WhiteSetup;
    // The C[] texts of the nodes before the first move, joined by "\n".
    std::string SetupComment;
    std::vector<SgfMove> Moves;
    int GameCount = 0; // the game trees of the file, the first one included

    // Returns the first value of the information property id; "" when absent.
    std::string InfoValue(const std::string& id) const;
};

// The largest SGF file read; no game record comes near it.
constexpr size_t MaxSgfFileBytes = 16 * 1024 * 1024;
// The most moves a main line may hold; a file with more is refused.
constexpr size_t MaxSgfMoves = 100000;
// The game information kept: the first properties in file order and the
// first values of each (the rest is read for its syntax and dropped), so
// that a file of tiny properties cannot fill the memory.
constexpr size_t MaxSgfInfoProperties = 1000;
constexpr size_t MaxSgfInfoValues = 100;

// The reason given for a file whose reading needs more memory than the
// program may take.
constexpr const char* NoMemoryForSgf = "there is not enough memory to read it";

// Reads SGF text into game.  False, with the reason in words for the user
// (no file name), when the text holds no SGF game tree, breaks the syntax,
// is not a game of Go, is for another board size than 19 x 19, or holds a
// move or setup point that is no point of the board (the reason says at
// which move).  Game trees after the first are checked for syntax and
// counted, not read.
bool ReadSgf(const std::string& text, SgfGame& game, std::string& reason);
// Reads the SGF file at path; false with the reason (as ReadSgf, or why the
// file cannot be read).  Either refuses a file when memory runs out while it
// is read, with NoMemoryForSgf as the reason.
bool ReadSgfFile(const std::string& path, SgfGame& game, std::string& reason);

} // namespace go
