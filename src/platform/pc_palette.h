// The 16 colours of the PC's text mode as RGB, and the entries of a
// 256-colour terminal that show them.
#pragma once

#include <array>
#include <cstdint>

namespace go {

constexpr int PcColourCount = 16;

// The PC text-mode colours 0..15 as 0xRRGGBB: black, blue, green, cyan, red,
// magenta, brown, light grey, then the eight bright forms.
constexpr std::array<uint32_t, PcColourCount> PcRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Gives the RGB value of a fixed entry 16..255 of the 256-colour palette: the
// 6 x 6 x 6 colour cube, then the 24 greys.
constexpr uint32_t Xterm256Rgb(int index) {
    if (index >= 232) {
        uint32_t v = static_cast<uint32_t>(8 + 10 * (index - 232));
        return v << 16 | v << 8 | v;
    }
    constexpr uint32_t Level[6] = {0, 95, 135, 175, 215, 255};
    int i = index - 16;
    return Level[i / 36] << 16 | Level[i / 6 % 6] << 8 | Level[i % 6];
}

// Gives the fixed entry (16..255, never the themeable 0..15) nearest to an
// RGB value, by the squared distance of the three components.
constexpr int Nearest256(uint32_t rgb) {
    int best = 16;
    long bestDist = -1;
    for (int i = 16; i < 256; ++i) {
        uint32_t e = Xterm256Rgb(i);
        long d = 0;
        for (int shift : {16, 8, 0}) {
            long a = static_cast<long>(rgb >> shift & 0xFF),
                 b = static_cast<long>(e >> shift & 0xFF);
            d += (a - b) * (a - b);
        }
        if (bestDist < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

// Gives the 256-colour entry that shows PC colour c (0..15).
constexpr int PcTo256(int c) {
    return Nearest256(PcRgb[static_cast<size_t>(c & 0x0F)]);
}

} // namespace go
