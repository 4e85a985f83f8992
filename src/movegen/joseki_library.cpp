// The joseki library: JOSEKI.JOS read into memory once, and the decoding of
// one stored line like a move line of a game record.
#include "movegen/joseki_library.h"

#include "board/move_line.h"
#include "movegen/engine.h"
#include "platform/text_file.h"

namespace go {

namespace {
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

// Reads the library file at path into a new library that replaces the one
// g had (copies of the engine keep theirs); false, with the library empty and
// the reason in why, when the file cannot be opened.
bool ReadJosekiLibrary(Engine& g, const std::string& path, std::string* why) {
    auto read = std::make_shared<JosekiLibrary>();
    JosekiLibrary& lib = *read;
    g.mv.Joseki = read;
    TextFile f;
    if (!f.Reset(path, MaxJosekiFileBytes)) {
        if (why) *why = f.Error();
        return false;
    }
    while (!f.Eof()) {
        std::string line = f.ReadLine(JosekiLineLength);
        const size_t end = line.find(EndOfText);
        if (end == 0) break;
        if (lib.JosekiCount >= MaxJosekiLines) {
            g.trace().Log("LoadJoseki: JOSEKI.JOS has more than " + std::to_string(MaxJosekiLines) +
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
    g.op.JosekiLoaded = true;
    return true;
}

// Gives stored line n decoded, or nothing past the library.
const JosekiMove* JosekiMoveAt(const Engine& g, int n) {
    const JosekiLibrary& lib = *g.mv.Joseki;
    if (n < 1 || n > lib.JosekiCount || n >= static_cast<int>(lib.Decoded.size())) return nullptr;
    return &lib.Decoded[static_cast<size_t>(n)];
}

// Gives stored line n as a move line; x = 0 past the end of the library.
void ReadJosekiLine(const Engine& g, int n, MoveRec& r, int16_t& x, int16_t& y,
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
