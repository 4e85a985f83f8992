// State of the game being played: players, header, clocks, the menu choices
// and the turn loop's move, the save file's name and the game directory.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/board_state.h"
#include "platform/platform.h"

namespace go {

using TimeRec = ClockTime;

using PlayerKind = int16_t;
constexpr PlayerKind Human = 7;
constexpr PlayerKind OldFile = 8;
constexpr PlayerKind Machine = 9;

constexpr int HeaderFieldCount = 12;
constexpr const char* HeaderKeys = "EDWBKTRSAUNC";
constexpr int HeaderValueLength = 80;
constexpr int HeaderLabelLength = 15;

struct HeaderField {
    char Key = ' ';
    std::string Label; // at most HeaderLabelLength characters
    std::string Value; // at most HeaderValueLength characters
};
// A value is empty when it has no characters or begins with a blank.
inline bool ValueEmpty(const std::string& v) {
    return v.empty() || v[0] == ' ';
}

// The game directory at start-up, made in the current directory when the
// program first writes into it.
constexpr const char* StartUpGameDir = "gam\\";

struct SessionState {
    int16_t ChoiceCode = 0;
    PlayerKind BlackPlayer = Machine;
    PlayerKind WhitePlayer = Machine;
    TimeRec BlackTime;
    TimeRec WhiteTime;
    std::array<HeaderField, HeaderFieldCount + 1> GameHeader{}; // entries 1..12

    // Initial menu.
    int16_t InitialChoice = 0;
    Colour AssignColour = Black;
    int16_t Handicap = 0;
    std::string GameDir = StartUpGameDir;
    std::string FileName;
    std::string InputLine;
    bool Saving = false;

    // Turn loop.
    int16_t MoveX = 0;
    int16_t MoveY = 0;
    int16_t MenuChoice = 0;
    int16_t Lead = 0;
    bool MachineMovePending = false;
    // The point of the machine move the next turn commits ((0, 0): a pass).
    Point MachinePoint;
    TimeRec ClockNow;
    TimeRec MoveStart;
    int16_t ReplayCount = 0;
};

} // namespace go
