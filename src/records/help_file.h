// The help texts: named sections of "MESSAGE.TXT" with directives for
// clearing the screen and pausing.
#pragma once

#include <string>

namespace go {

struct Session;

constexpr const char* MessageFileName = "MESSAGE.TXT";

void ShowHelpSection(Session& g, const std::string& name);

} // namespace go
