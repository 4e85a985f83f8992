// Text of game records as bytes.
#include "records/record_text.h"

#include <algorithm>

#include "platform/cp437.h"

namespace go {

bool IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        if (len == 0 || i + len > text.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

std::string OneLineText(const std::string& text, size_t maxBytes) {
    std::string out;
    // Once the text made one line holds one byte more than is kept, the rest
    // cannot change what is kept; it is not made, so that a long text costs
    // no copy of its own.
    bool cut = false;
    for (unsigned char c : text) {
        if (maxBytes != std::string::npos && out.size() > maxBytes) {
            cut = true;
            break;
        }
        if (c == '\n' || c == ' ') {
            if (!out.empty() && out.back() != ' ') out.push_back(' ');
        } else {
            out.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (out.size() > maxBytes) {
        size_t n = maxBytes;
        if (cut ? IsUtf8(text) : IsUtf8(out))
            while (n > 0 && (static_cast<unsigned char>(out[n]) & 0xC0) == 0x80) --n;
        out.resize(n);
        while (!out.empty() && out.back() == ' ') out.pop_back();
    }
    return out;
}

// Returns the code page 437 byte of a character, '?' when the set has none.
static char Cp437Of(char32_t u) {
    if (u < 0x20 || u == 0x7F) return '?';
    if (u < 0x7F) return static_cast<char>(u);
    for (int i = 0x80; i < 256; ++i)
        if (Cp437ToUnicode(static_cast<uint8_t>(i)) == u) return static_cast<char>(i);
    return '?';
}

std::string ScreenText(const std::string& text) {
    std::string out;
    bool eightBit = std::any_of(text.begin(), text.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!eightBit || !IsUtf8(text)) {
        for (unsigned char c : text)
            out.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
        return out;
    }
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t u = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k)
            u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(Cp437Of(u));
        i += len;
    }
    return out;
}

} // namespace go
