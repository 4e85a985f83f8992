// Text of game records as bytes: lines made one, cut without splitting a
// character, and shown on the screen without garbling.
#pragma once

#include <string>

namespace go {

// Tells whether text is valid UTF-8 (plain ASCII is).
bool IsUtf8(const std::string& text);

// Returns text made one line: line ends and runs of blanks become one blank,
// control characters "?", the ends trimmed, cut to at most maxBytes bytes
// without splitting a UTF-8 character.
std::string OneLineText(const std::string& text, size_t maxBytes);

} // namespace go
