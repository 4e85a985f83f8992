// Shared pieces of the fuzz targets: a folder of their own to work in, the
// input written there as a file, and a fresh game on a headless platform.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless_platform.h"
#include "shell/game.h"

namespace go::fuzz {

// Makes a folder of this process the current one, once; the readers look
// for their files there.
inline void EnterFuzzDir() {
    static const bool entered = [] {
        const char* base = std::getenv("TMPDIR");
        std::filesystem::path p = std::filesystem::path(base ? base : "/tmp") /
                                  ("gogame-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        std::filesystem::current_path(p);
        // The screen dumps of the headless platform are of no use here.
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::current_path("/", ec);
            std::filesystem::remove_all(std::filesystem::temp_directory_path(ec) /
                                            ("gogame-fuzz-" + std::to_string(getpid())),
                                        ec);
        });
        return true;
    }();
    (void)entered;
}

// Writes the input as the named file of the current folder.
inline void WriteInput(const char* name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// A game on a headless platform whose keys are the given script.
struct FuzzGame {
    explicit FuzzGame(const std::string& keys = "")
        : plat(ParseKeyScript(keys), HeadlessOptions{}), g(std::make_unique<Game>(plat)) {
        for (int i = 1; i <= HeaderFieldCount; ++i) g->sh.GameHeader[i].Key = HeaderKeys[i - 1];
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y) g->b.UnitMap(x, y) = -1;
    }
    HeadlessPlatform plat;
    std::unique_ptr<Game> g;
};

} // namespace go::fuzz
