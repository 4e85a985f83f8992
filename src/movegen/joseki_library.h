// The joseki library: JOSEKI.JOS read into memory once, and the decoding of
// one stored line like a move line of a game record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "board/board_state.h"
#include "movegen/movegen_state.h"

namespace go {

struct Engine;

constexpr const char* JosekiFileName = "JOSEKI.JOS";
// A stored line keeps at most this many characters; the rest is skipped.
constexpr size_t JosekiLineLength = 255;

// Reads the library file at path into g.mv.Joseki; lines past
// MaxJosekiLines are not stored.  False when the file cannot be opened (or
// is no regular file, or larger than MaxJosekiFileBytes), with the reason in
// why when it is given.
bool ReadJosekiLibrary(Engine& g, const std::string& path, std::string* why = nullptr);
// Decodes stored line n; x = 0 is the end signal (past the library, a line
// whose column letter is "X" or "x", or a line that cannot be read as a move:
// shorter than 8 characters, or a move number or row not made of digits).
void ReadJosekiLine(const Engine& g, int n, MoveRec& r, int16_t& x, int16_t& y,
                    std::string& comment);
// The same line as decoded at loading; nothing past the library.
const JosekiMove* JosekiMoveAt(const Engine& g, int n);

} // namespace go
