// Writing and reading game record files: the header, the handicap stones and
// the move lines.
#include "records/record_file.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "records/file_report.h"
#include "records/game_dirs.h"
#include "records/handicap_points.h"
#include "records/record_text.h"
#include "records/session.h"

namespace go {

std::string HeaderSafe(std::string value) {
    for (char& c : value) {
        if (c == '(') c = '[';
        if (c == ')') c = ']';
        if (c == '"') c = '\'';
    }
    return value;
}

// Makes the start-up game directory, one level in the current directory,
// before a game file is first written into it, so that the history and the
// stored games of a new play folder are kept.  A typed directory is never made.
static void MakeStartUpGameDir(Session& g) {
    const std::string dir = StartUpGameDir;
    if (g.sh.GameDir != dir || g.fileRec.SavePath.rfind(dir, 0) != 0) return;
    std::error_code ec;
    std::filesystem::create_directory(g.plat.FilePath(dir), ec);
}

bool WriteGameHeader(Session& g) {
    TextFile& f = g.files.SaveFile;
    MakeStartUpGameDir(g);
    const std::string path = g.plat.FilePath(g.fileRec.SavePath);
    // The game directory is held before anything is written into it.
    std::string why;
    if (!HoldFolderOf(g, path, why) || !f.RewriteAtomic(path, true)) {
        if (why.empty()) why = f.Error();
        const std::string message = "Cannot find file " + path + ": " + why;
        g.scr().WriteLn(EscapeControl(message).substr(0, ScreenCols - 1));
        KeepFileError(g, message);
        g.plat.Delay(FileMessageMs);
        return false;
    }
    f.Write("s");
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        const HeaderField& h = g.sh.GameHeader[i];
        f.WriteLn(std::string(1, h.Key) + "\"" + HeaderSafe(h.Value) + "\"");
    }
    f.Write("(");
    WriteHandicapStones(g);
    return !f.Failed();
}

bool CommitSaveFile(Session& g, const std::string& outcome) {
    TextFile& f = g.files.SaveFile;
    if (f.Commit()) return true;
    ReportFileError(g, "Cannot write " + f.Path() + ": " + f.Error() + outcome);
    return false;
}

void StopSaving(Session& g) {
    TextFile& f = g.files.SaveFile;
    std::string why = f.Error();
    f.Close();
    g.sh.Saving = false;
    g.fileRec.StoppedSavePath = g.fileRec.SavePath;
    g.fileRec.StoppedSaveHandicap = g.sh.Handicap;
    ReportFileError(g, "Cannot write " + f.Path() + ": " + why + "; saving stopped");
}

void StopSavingForLoadedPosition(Session& g) {
    // The lines written before the load stay: no later take-back cuts them.
    g.fileRec.StoppedSavePath.clear();
    if (!g.sh.Saving) return;
    TextFile& f = g.files.SaveFile;
    f.Write(")");
    f.Close();
    g.sh.Saving = false;
    std::string message =
        "Position loaded: saving stopped; " + g.fileRec.SavePath + " holds the moves before it";
    if (f.Failed()) message = "Cannot write " + f.Path() + ": " + f.Error() + "; saving stopped";
    ReportFileError(g, message);
}

int SavedLinesFor(int entries, int handicap) {
    // Entries 1 .. 2 * handicap - 1 are the stones and the passes between them.
    const int block = handicap > 0 ? 2 * handicap - 1 : 0;
    if (entries <= block) return (entries + 1) / 2;
    return handicap + entries - block;
}

bool CutMoveLines(const std::string& path, int keep, std::string& error) {
    TextFile f;
    if (!f.Reset(path)) {
        error = f.Error();
        return false;
    }
    HeaderArray header{};
    if (!ScanGameHeader(f, header).EndMark) return true; // no move lines
    long cut = -1;
    for (int lines = 0; !f.Eof(); ++lines) {
        const long start = f.Tell();
        if (f.PeekChar() == ')') break; // the end mark
        if (lines == keep) {
            cut = start;
            break;
        }
        f.ReadLine(80);
    }
    f.Close();
    if (cut < 0) return true;
    if (::truncate(path.c_str(), cut) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void CutStoppedSaveFile(Session& g) {
    FileRec& rec = g.fileRec;
    if (rec.StoppedSavePath.empty()) return;
    const std::string path = g.plat.FilePath(rec.StoppedSavePath);
    std::string why;
    const int keep = SavedLinesFor(g.b.MoveListNext - 1, rec.StoppedSaveHandicap);
    if (!CutMoveLines(path, keep, why)) {
        ReportFileError(g, "Cannot cut back " + path + ": " + why + "; it holds moves taken back");
        rec.StoppedSavePath.clear();
    }
}

void WriteHandicapStones(Session& g) {
    BoardState& b = g.b;
    if (g.sh.Handicap <= 0) return;
    for (const Point& p : HandicapStonePoints(g.sh.Handicap)) {
        MakeMoveRec(b, p.X, p.Y, Black, b.LastMove);
        g.files.SaveFile.WriteLn(b.LastMove.Text);
    }
    b.LastMove.MoveNo = 1;
    b.LastMove.ColourCh = 'B';
    b.Opponent = Black;
    b.MoveNum = 1;
    b.BlackMoveNo = 1;
    b.WhiteMoveNo = 0;
}

bool WriteMoveLine(Session& g, const MoveRec& r, const std::string& comment) {
    // Numbers from 1000 on keep their last three digits, so that the line
    // keeps its columns; the replay goes by the order of the lines.
    const int number = (r.MoveNo % StoredMoveNumbers + StoredMoveNumbers) % StoredMoveNumbers;
    std::string text = "N" + RightAlign(number, 3) + r.ColourCh + r.ColCh + RightAlign(r.Row, 2);
    text = text.substr(0, MoveTextLength);
    if (!comment.empty() && comment[0] != ' ') text += " " + comment;
    TextFile& f = g.files.SaveFile;
    // Every stored move reaches the disk at once, so a program that is
    // killed loses none of them.
    return f.WriteLn(text) && f.Flush();
}

// Returns the header entry 1..12 whose key is c, or 0 when c is no key letter.
static int HeaderIndexOf(int c) {
    if (c <= 0 || c > 255) return 0;
    const char* p = std::strchr(HeaderKeys, c);
    return p ? static_cast<int>(p - HeaderKeys) + 1 : 0;
}

HeaderScan ScanGameHeader(TextFile& f, HeaderArray& header) {
    HeaderScan scan;
    // A file written here begins with "s"; a file whose first character is a
    // capital letter begins with its first key, which must not be lost, and
    // one that begins with "(" has no header but its end mark.
    if (!f.Eof()) {
        int first = f.ReadChar();
        if ((first >= 'A' && first <= 'Z') || first == '(') f.Rewind();
    }
    for (int i = 1; i <= HeaderFieldCount; ++i) header[i].Value.clear();
    int current = 0;
    auto control = [](int c) {
        return (c >= 0 && c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7f;
    };
    for (;;) {
        int c = f.ReadChar();
        if (c < 0) return scan;
        if (control(c)) ++scan.ControlChars;
        if (c == '(') {
            scan.EndMark = true;
            return scan;
        }
        if (int k = HeaderIndexOf(c)) {
            current = k;
        } else if (c == '"') {
            // A value before any key letter is read and thrown away.
            std::string value;
            if (current > 0) ++scan.ValuesRead;
            for (;;) {
                c = f.ReadChar();
                if (c < 0) break;
                if (control(c)) ++scan.ValueControlChars;
                if (c == '(') {
                    scan.EndMark = true;
                    break;
                }
                if (c == '"') break;
                // Line ends are never part of a value.
                if (c == '\r' || c == '\n') continue;
                if (value.size() < HeaderValueReadLength) value.push_back(static_cast<char>(c));
            }
            if (current > 0) header[current].Value = value;
            if (c < 0 || c == '(') return scan;
        }
        // Any other character (line ends, blanks, other letters) is skipped.
    }
}

void ReadGameHeader(Session& g) {
    ScanGameHeader(g.files.GameFile, g.sh.GameHeader);
}

// Skips blank lines that only the end of the file or the end mark follow (a
// file edited by hand often ends with some); a blank line between two moves
// stays, to be read as a move that cannot be read.
static void SkipTrailingBlankLines(TextFile& f) {
    const int first = f.PeekChar();
    if (first != ' ' && first != '\t' && first != '\r' && first != '\n') return;
    const long start = f.Tell();
    f.SkipBlankLines();
    if (f.Eof()) return;
    const long after = f.Tell();
    const int c = f.ReadChar();
    f.Seek(c == ')' ? after : start);
}

bool GameFileAtEnd(Session& g) {
    TextFile& f = g.files.GameFile;
    SkipTrailingBlankLines(f);
    return f.Eof();
}

bool ReadMoveLine(Session& g, MoveRec& r, int16_t& x, int16_t& y, std::string& comment) {
    TextFile& f = g.files.GameFile;
    if (!f.IsOpen() || GameFileAtEnd(g)) {
        x = 0;
        return false;
    }
    std::string line = f.ReadLine(80);
    if (!line.empty() && line[0] == ')') {
        x = 0; // the end mark
        return false;
    }
    DecodeRecordLine(line, r, x, y, comment);
    return true;
}

// Reads lines ahead of the next fetch and returns to where the fetch reads.
bool PeekMoveLine(Session& g, int ahead, MoveRec& r, int16_t& x, int16_t& y) {
    TextFile& f = g.files.GameFile;
    if (!f.IsOpen()) return false;
    const long at = f.Tell();
    if (at < 0) return false;
    bool found = true;
    std::string comment;
    for (int i = 0; i <= ahead && found; ++i) found = ReadMoveLine(g, r, x, y, comment);
    f.Seek(at);
    return found;
}

bool ReadRecordHeader(TextFile& f, HeaderArray& header) {
    HeaderScan scan = ScanGameHeader(f, header);
    if (!scan.EndMark || scan.ValuesRead == 0 || scan.ControlChars > 0) return false;
    // The first move line follows the mark: a move, the end mark, or nothing.
    f.SkipBlankLines();
    if (f.Eof()) return true;
    std::string line = f.ReadLine(80);
    if (line[0] == ')') return true;
    MoveRec r;
    int16_t x = 0, y = 0;
    std::string comment;
    DecodeRecordLine(line, r, x, y, comment);
    return line[0] == 'N' && r.ColCh != UnreadableColumn;
}

bool CheckGameRecord(const std::string& path, std::string& error) {
    TextFile f;
    if (!f.Reset(path, MaxRecordBytes)) {
        error = "cannot open " + path + ": " + f.Error();
        return false;
    }
    HeaderArray header{};
    for (int i = 1; i <= HeaderFieldCount; ++i) header[i].Key = HeaderKeys[i - 1];
    if (!ReadRecordHeader(f, header)) {
        error = path + " is not a game record";
        return false;
    }
    return true;
}

void ClearHeaderValues(Session& g) {
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Value.clear();
}

} // namespace go
