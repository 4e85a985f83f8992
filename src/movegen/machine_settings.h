// The machine's settings: how the machine plays, as the command line's
// machine options set them.  The engine holds one record
// (Engine::Settings); a new game keeps it and a copy of the engine carries
// it.
#pragma once

namespace go {

struct MachineSettings {
    // No option changes the machine yet.  An option adds its field here, its
    // reading to ParseMachineOption (records/command_line.cpp), its line to
    // the usage text beside it, and its use where the machine reads it.
    bool operator==(const MachineSettings&) const = default;
};

} // namespace go
