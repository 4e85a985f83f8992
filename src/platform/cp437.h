// Code page 437, the PC's character set, as Unicode.
#pragma once

#include <cstdint>
#include <string>

namespace go {

char32_t Cp437ToUnicode(uint8_t c);
std::string Utf8(char32_t u);
std::string Cp437ToUtf8(const std::string& bytes);

// How a character of code page 437 is shown where the locale cannot show its
// Unicode form: the letter of the VT100 alternate character set (line
// drawing, block, arrows, bullet) that stands for it, 0 when there is none,
// and a plain ASCII character for a terminal without that set.
struct NarrowGlyph {
    char Acs;
    char Ascii;
};
NarrowGlyph Cp437ToNarrow(uint8_t c);

} // namespace go
