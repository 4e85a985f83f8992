// Writing the game log.
#include "records/game_log.h"

#include "records/file_report.h"
#include "records/session.h"

namespace go {

void OpenGameLog(Session& g) {
    std::string path = g.plat.FilePath(GameLogName);
    // A log that is a pipe, a socket or a device other than the null device
    // is refused, as a folder is: it would wait, or never keep the log.
    g.files.GameLog.RefuseDevices();
    if (!g.files.GameLog.Rewrite(path))
        throw FatalError("cannot create the game log " + path + ": " + g.files.GameLog.Error());
    g.fileRec.LogHeaderWritten = false;
}

static void EnsureHeader(Session& g) {
    if (g.fileRec.LogHeaderWritten) return;
    g.fileRec.LogHeaderWritten = true;
    const CalendarDate& d = g.fileRec.LogDate;
    g.files.GameLog.WriteLn("******  Log of game played on " + std::to_string(d.Month) + " " +
                            std::to_string(d.Day) + " " + std::to_string(d.Year) + "  ******");
    g.files.GameLog.WriteLn();
}

void LogText(Session& g, const std::string& text) {
    TextFile& log = g.files.GameLog;
    if (!g.LogOn || !log.IsOpen()) return;
    EnsureHeader(g);
    // Flushing at once makes a failed write show up here, on the text that caused it, and not at
    // closing.
    if (log.Write(text) && log.Flush()) return;
    // A log that cannot be written stops logging; the game goes on.
    const std::string why = log.Error();
    log.Close();
    g.LogOn = false;
    ReportFileError(g, "Cannot write " + log.Path() + ": " + why + "; logging stopped");
}

void LogLine(Session& g, const std::string& line) {
    LogText(g, line + "\n");
}

void CloseGameLog(Session& g) {
    g.files.GameLog.Close();
}

// Writes a map as a diagram, row 19 first, with the column letters below.
std::string PositionDiagram(const BoardMap& map) {
    std::string text;
    for (int y = BoardSize; y >= 1; --y) {
        text += std::string(18, ' ') + RightAlign(y, 3) + " ";
        for (int x = 1; x <= BoardSize; ++x) {
            PosState p = map(x, y);
            char c = p == Black   ? 'X'
                     : p == White ? 'O'
                     : p == MarkM ? 'm'
                     : p == MarkR ? 'r'
                     : p == MarkB ? 'b'
                                  : '.';
            text += "  ";
            text += c;
        }
        text += "\n";
    }
    text += std::string(24, ' ');
    for (int x = 1; x <= BoardSize; ++x) text += std::string(1, ColLetters[x]) + "  ";
    text += "\n\n\n";
    return text;
}

} // namespace go
