// The GTP engine's platform: no keys, no sound, a virtual clock that never
// runs out.
#include "gtp/gtp_platform.h"

#include <limits>

namespace go {

namespace {
// More keys than any message waiting for Enter asks for in one command.
constexpr long MaxKeysPerCommand = 1000;

// Options of the headless backend for an engine that may run for days.
HeadlessOptions EngineOptions() {
    HeadlessOptions o;
    o.maxVirtualMs = std::numeric_limits<long>::max() / 4;
    return o;
}
} // namespace

// Makes the platform with no keys.
GtpPlatform::GtpPlatform() : HeadlessPlatform({}, EngineOptions()) {}

// Answers a key request with Enter; stops a command that asks without end.
int GtpPlatform::ReadKey() {
    CheckSignals();
    if (++keysAsked_ > MaxKeysPerCommand) throw FatalError("the engine waited for keys");
    return key::Enter;
}

// Tells that no key is waiting.
bool GtpPlatform::KeyPressed() {
    CheckSignals();
    return false;
}

// Plays no tone: the engine has no speaker.
void GtpPlatform::Tone(int, int) {}

// Finds a data file as the console does: here first, then beside the program.
std::string GtpPlatform::DataFilePath(const std::string& name) {
    return ProgramDataPath(name);
}

} // namespace go
