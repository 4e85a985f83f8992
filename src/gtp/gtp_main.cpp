// The GTP engine's command line and its run on standard input and output.
#include "gtp/gtp_main.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include "gtp/gtp_engine.h"
#include "gtp/gtp_protocol.h"

namespace go {

namespace {

// Reads a seed: decimal digits only, at most 2^32 - 1.
bool ParseSeed(const std::string& text, uint32_t& seed) {
    if (text.empty() || text.size() > 10) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v > UINT32_MAX) return false;
    seed = static_cast<uint32_t>(v);
    return true;
}

} // namespace

// Mixes the system's random device with the clock.
uint32_t VaryingSeed() {
    std::random_device rd;
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    return rd() ^ static_cast<uint32_t>(t) ^ static_cast<uint32_t>(t >> 32);
}

// Parses the options after "--gtp" and runs the engine.
int GtpMain(int argc, char** argv) {
    uint32_t seed = VaryingSeed();
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc && ParseSeed(argv[i + 1], seed)) {
            ++i;
            continue;
        }
        std::fprintf(stderr, "gogame: usage: gogame --gtp [--seed N] (bad option %s)\n", a.c_str());
        return 2;
    }
    try {
        GtpSession session(seed);
        return RunGtp(session, std::cin, std::cout);
    } catch (const SignalExit& e) {
        return 128 + e.signo;
    } catch (const FatalError& e) {
        std::fprintf(stderr, "gogame: %s\n", e.what());
        return 1;
    }
}

} // namespace go
