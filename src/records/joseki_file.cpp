// Loading JOSEKI.JOS: "Loading Joseki file" on the top line, and for three
// seconds "Can not find JOSEKI file" on the bottom line when it is missing.
#include "records/joseki_file.h"

#include <string>

#include "movegen/joseki_library.h"
#include "records/file_report.h"
#include "records/session.h"

namespace go {

namespace {
constexpr int MissingMessageX = 30, MissingMessageY = 24;
constexpr int MissingMessageMs = 3000;
} // namespace

// Reads JOSEKI.JOS into the library, replacing any library read before.
void LoadJoseki(Session& g) {
    TextScreen& s = g.scr();
    s.GotoXY(1, 1);
    s.WriteLn("Loading Joseki file");
    const std::string path = g.plat.DataFilePath(JosekiFileName);
    std::string why;
    if (ReadJosekiLibrary(g, path, &why)) return;
    s.GotoXY(MissingMessageX, MissingMessageY);
    s.Write("Can not find JOSEKI file");
    g.plat.Delay(MissingMessageMs);
    s.GotoXY(MissingMessageX, MissingMessageY);
    s.Write(std::string(24, ' '));
    ReportUnreadableFile(g, path, why);
}

} // namespace go
