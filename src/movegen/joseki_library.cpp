// The joseki library: JOSEKI.JOS read into memory once, and the decoding of
// one stored line like a move line of a game record.
#include "movegen/joseki_library.h"

#include "platform/text_file.h"
#include "records/file_report.h"
#include "records/game_log.h"
#include "records/record_file.h"
#include "shell/game.h"

namespace go {

namespace {
constexpr int MissingMessageX = 30, MissingMessageY = 24;
constexpr int MissingMessageMs = 3000;
constexpr size_t DecodedLineLength = 80;
constexpr char EndOfText = '\x1a'; // Ctrl-Z ends the text of a file
} // namespace

// Decodes one stored line as a move line; a line that holds no readable
// move (too short, a move number or row not made of digits) or whose column
// letter is "X" or "x" gives X = 0 and so ends the list it is in.
static void DecodeJosekiLine(const std::string& line, JosekiMove& m) {
    DecodeMoveLine(line.substr(0, DecodedLineLength), m.Rec, m.X, m.Y, m.Comment);
    if (m.Rec.ColCh == 'x') m.X = 0;
}

// Reads JOSEKI.JOS into the library, replacing any library read before.
void LoadJoseki(Game& g) {
    TextScreen& s = g.scr();
    JosekiLibrary& lib = g.mv.Joseki;
    s.GotoXY(1, 1);
    s.WriteLn("Loading Joseki file");
    lib.JosekiLines.assign(1, std::string());
    lib.Decoded.assign(1, JosekiMove{});
    lib.JosekiCount = 0;
    TextFile f;
    const std::string path = g.plat.DataFilePath(JosekiFileName);
    if (!f.Reset(path, MaxJosekiFileBytes)) {
        s.GotoXY(MissingMessageX, MissingMessageY);
        s.Write("Can not find JOSEKI file");
        g.plat.Delay(MissingMessageMs);
        s.GotoXY(MissingMessageX, MissingMessageY);
        s.Write(std::string(24, ' '));
        ReportUnreadableFile(g, path, f.Error());
        return;
    }
    while (!f.Eof()) {
        std::string line = f.ReadLine(JosekiLineLength);
        const size_t end = line.find(EndOfText);
        if (end == 0) break;
        if (lib.JosekiCount >= MaxJosekiLines) {
            LogLine(g, "LoadJoseki: JOSEKI.JOS has more than " + std::to_string(MaxJosekiLines) +
                           " lines; the lines past " + std::to_string(MaxJosekiLines) +
                           " are not read.");
            break;
        }
        if (end != std::string::npos) line.resize(end);
        lib.JosekiLines.push_back(line);
        ++lib.JosekiCount;
        if (end != std::string::npos) break;
    }
    f.Close();
    lib.Decoded.assign(lib.JosekiLines.size(), JosekiMove{});
    for (size_t n = 1; n < lib.JosekiLines.size(); ++n)
        DecodeJosekiLine(lib.JosekiLines[n], lib.Decoded[n]);
    g.sh.JosekiLoaded = true;
}

// Gives stored line n decoded, or nothing past the library.
const JosekiMove* JosekiMoveAt(const Game& g, int n) {
    const JosekiLibrary& lib = g.mv.Joseki;
    if (n < 1 || n > lib.JosekiCount || n >= static_cast<int>(lib.Decoded.size())) return nullptr;
    return &lib.Decoded[static_cast<size_t>(n)];
}

// Gives stored line n as a move line; x = 0 past the end of the library.
void ReadJosekiLine(const Game& g, int n, MoveRec& r, int16_t& x, int16_t& y,
                    std::string& comment) {
    const JosekiMove* m = JosekiMoveAt(g, n);
    if (m == nullptr) {
        x = 0;
        return;
    }
    r = m->Rec;
    x = m->X;
    y = m->Y;
    comment = m->Comment;
}

} // namespace go
