// The help texts: named sections of "MESSAGE.TXT" with directives for
// clearing the screen and pausing.
#pragma once

#include <string>

namespace go {

struct Game;

constexpr const char* MessageFileName = "MESSAGE.TXT";
// The most the help file may hold: far more than any help text.
constexpr long MaxHelpFileBytes = 1L << 20;

void ShowHelpSection(Game& g, const std::string& name);

} // namespace go
