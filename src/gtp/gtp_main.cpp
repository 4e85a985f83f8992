// The GTP engine's command line and its run on standard input and output.
#include "gtp/gtp_main.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <random>

#include "gtp/gtp_engine.h"
#include "gtp/gtp_protocol.h"
#include "platform/output_check.h"
#include "records/command_line.h"

namespace go {

// Mixes the system's random device with the clock.
uint32_t VaryingSeed() {
    std::random_device rd;
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    return rd() ^ static_cast<uint32_t>(t) ^ static_cast<uint32_t>(t >> 32);
}

// Runs the engine with the seed of the command line, or one that differs
// from run to run.
int GtpMain(const CommandLine& cl) {
    const uint32_t seed = cl.SeedGiven ? cl.Seed : VaryingSeed();
    try {
        GtpSession session(seed, cl.Machine);
        OutputCheck out(stdout);
        const int code = RunGtp(session, std::cin, std::cout);
        out.Check(static_cast<bool>(std::cout));
        return out.Finish("gogame", code);
    } catch (const SignalExit& e) {
        return 128 + e.signo;
    } catch (const FatalError& e) {
        std::fprintf(stderr, "gogame: %s\n", e.what());
        return 1;
    }
}

} // namespace go
