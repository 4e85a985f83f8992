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

#include "display/game.h"
#include "platform/headless_platform.h"

namespace go::fuzz {

// Makes a folder of this process the current one, once; the readers look
// for their files there.
inline void EnterFuzzDir() {
    static std::filesystem::path made;
    if (!made.empty()) return;
    // A file system in memory when there is one: each input is written anew,
    // and a disk flushes a file that is emptied over and over.
    std::error_code ec;
    const char* base = std::getenv("TMPDIR");
    std::filesystem::path root = base ? base : "/tmp";
    if (!base && std::filesystem::is_directory("/dev/shm", ec)) root = "/dev/shm";
    made = root / ("gogame-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(made);
    std::filesystem::current_path(made);
    // The screen dumps of the headless platform are of no use here.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    std::atexit([] {
        std::error_code e;
        std::filesystem::current_path("/", e);
        std::filesystem::remove_all(made, e);
    });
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
