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

// Returns text of a record as the 80 x 25 screen shows it, in code page 437:
// UTF-8 text (as imported games hold) has each character in its code page
// 437 form, "?" when it has none; other text is taken as code page 437
// bytes already.  Control characters are shown as "?" either way.
std::string ScreenText(const std::string& text);

} // namespace go
