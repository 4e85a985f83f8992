// The text screen as a small self-contained HTML page in the PC's colours,
// so that a position can be shown as a picture.
#pragma once

#include <string>

#include "platform/text_screen.h"

namespace go {

// Gives the page: a <pre> of the 80 x 25 cells, each run of one attribute a
// <span class="fN bN"> (foreground 0..15, background 0..7), blinking runs
// with the class "k" as well.
std::string ScreenHtml(const TextScreen& screen);

// Writes the page to a file; returns false when the file cannot be written.
bool WriteScreenHtml(const TextScreen& screen, const std::string& path);

} // namespace go
