// The opening's state: whether a machine move is between its two halves,
// whether the sides are done, the corner flags and records, the empty
// stretches of the sides, and whether the joseki library is loaded and only
// its continuations are to be marked.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace go {

// The joseki state of one corner.
struct CornerRec {
    uint8_t FirstColour = 0; // 0: the matched joseki starts with Black, 1: White
    bool Oriented = false;
    bool Transposed = false;
    int16_t Corner = 0;
    int16_t MatchLine = 0;
    int16_t MatchDepth = 0;
};

// One empty stretch along a third line.
struct SpaceRec {
    char Kind = 'C';
    int16_t X1 = 0, Y1 = 0;
    int16_t StartValue = 0;
    int16_t Length = 0;
    int16_t EndValue = 0;
    int16_t X2 = 0, Y2 = 0;
};
constexpr int MaxSpaces = 40;

struct CornerFlags {
    bool Done = false;
    bool Taken = false;
};

struct OpeningState {
    bool Beginning = false;
    bool Sides_done = false;
    std::array<CornerFlags, 4> Corners{};
    bool JosekiLoaded = false;
    bool ShowJoseki = false;

    std::array<std::string, 5> CornerNames{}; // entries 1..4
    std::array<CornerRec, 5> CornerRecs{};    // entries 1..4
    CornerRec BestMatch{};
    std::array<SpaceRec, MaxSpaces + 1> Spaces{}; // entries 1..count
};

} // namespace go
