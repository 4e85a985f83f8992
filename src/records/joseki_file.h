// Loading the joseki library file JOSEKI.JOS with its messages on the top
// and bottom lines.
#pragma once

namespace go {

struct Session;

// Reads JOSEKI.JOS (the current directory first, then beside the program)
// into the library; lines past MaxJosekiLines are not stored.
void LoadJoseki(Session& g);

} // namespace go
