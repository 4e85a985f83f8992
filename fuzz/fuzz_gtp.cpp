// Fuzzes the GTP command parser and dispatcher: each input line is parsed and
// answered, except the commands that run the machine player or read files.
#include <string>

#include "fuzz_support.h"
#include "gtp/gtp_engine.h"
#include "gtp/gtp_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace go;
    fuzz::EnterFuzzDir();
    const std::string text(reinterpret_cast<const char*>(data), size);
    GtpSession session(1);
    GtpFrontEnd front(session);
    size_t start = 0;
    for (int lines = 0; start <= text.size() && lines < 32; ++lines) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        GtpCommand c = ParseGtpLine(line);
        int x = 0, y = 0;
        for (const std::string& a : c.Args)
            if (ParseVertex(a, true, x, y) && (x < 0 || x > BoardSize || y < 0 || y > BoardSize))
                __builtin_trap();
        // The machine player and the file readers have targets of their own.
        if (c.Name.find("genmove") != std::string::npos ||
            c.Name.find("sgf") != std::string::npos ||
            c.Name.find("analyse") != std::string::npos || c.Name == "quit")
            continue;
        front.Execute(line);
    }
    return 0;
}
