// File errors on the screen and kept for the end of the program.
#include "records/file_report.h"

#include <cerrno>
#include <cstring>

#include "platform/text_file.h"
#include "records/session.h"

namespace go {

void KeepFileError(Session& g, const std::string& message) {
    if (g.fileRec.Errors.size() < KeptFileErrors) g.fileRec.Errors.push_back(EscapeControl(message));
}

bool FileIsMissing(const std::string& why) {
    return why.empty() || why == std::strerror(ENOENT);
}

void ReportUnreadableFile(Session& g, const std::string& path, const std::string& why) {
    if (!FileIsMissing(why)) ReportFileError(g, "Cannot read " + path + ": " + why);
}

void ReportFileError(Session& g, const std::string& message) {
    TextScreen& s = g.scr();
    const int col = s.WhereX(), row = s.WhereY();
    s.GotoXY(1, FileErrorRow);
    // A text window without the bottom line keeps the message for the end.
    if (s.CursorRow() == FileErrorRow) {
        s.Write(EscapeControl(message).substr(0, ScreenCols - 1));
        s.ClrEol();
    }
    KeepFileError(g, message);
    g.plat.Delay(FileMessageMs);
    s.GotoXY(col, row);
}

} // namespace go
