// Opening a stored game for the replay, with its header listed on the screen.
#include "console/game_file.h"

#include "display/game.h"
#include "platform/text_file.h"
#include "records/file_report.h"
#include "records/record_file.h"
#include "records/record_text.h"

namespace go {

// Returns the name without the trailing blanks of the list's 8-character field.
static std::string TrimTrailingBlanks(const std::string& s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

// Opens the stored game name of the game directory for the replay and lists
// its header; false, with the reason on the screen, when it cannot be opened.
bool OpenGameFile(Game& g, const std::string& name) {
    if (ValueEmpty(name)) return false; // the file selection was abandoned
    TextScreen& s = g.scr();
    std::string path = g.sh.GameDir + TrimTrailingBlanks(name) + ".GAM";
    std::string resolved = g.plat.FilePath(path);
    // Try the file first, so that a name that cannot be opened leaves a game
    // file being replayed open as it was.
    TextFile probe;
    bool found = probe.Reset(resolved, MaxRecordBytes);
    probe.Close();
    if (!found || !g.files.GameFile.Reset(resolved, MaxRecordBytes)) {
        // A file that is there but cannot be read as a record says why.
        const std::string why = probe.Error();
        const bool missing = FileIsMissing(why);
        const std::string message = "Cannot find file " + path + (missing ? "" : ": " + why);
        s.WriteLn(EscapeControl(message).substr(0, ScreenCols - 1));
        if (!missing) KeepFileError(g, message);
        g.plat.Delay(FileMessageMs);
        return false;
    }
    s.ClrScr();
    // A new record is guessed afresh.
    g.study = StudyState{};
    ReadGameHeader(g);
    g.sh.BlackPlayer = OldFile;
    s.ClearLines(24, 7);
    s.WriteLn();
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        const HeaderField& h = g.sh.GameHeader[i];
        if (!ValueEmpty(h.Value)) s.WriteLn(h.Label + ScreenText(h.Value));
    }
    return true;
}

} // namespace go
