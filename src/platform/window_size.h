// The smallest window the program draws in, shared by the backends.
#pragma once

#include "platform/text_screen.h"

namespace go {

// Shown in place of the screen while the window is too small; keys pressed
// meanwhile are dropped, since nobody can see what they would do.
constexpr const char* SmallWindowRequest =
    "Please make this window at least 80 columns by 25 lines.";

// Tells whether a window of the given size shows the whole 80 x 25 screen.
constexpr bool WindowFits(int cols, int rows) {
    return cols >= ScreenCols && rows >= ScreenRows;
}

} // namespace go
