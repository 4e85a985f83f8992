// Code page 437, the PC's character set, as Unicode.
#pragma once

#include <cstdint>
#include <string>

namespace go {

char32_t Cp437ToUnicode(uint8_t c);
std::string Utf8(char32_t u);
std::string Cp437ToUtf8(const std::string& bytes);

} // namespace go
