// Showing one section of the help file.
#include "console/help_file.h"

#include "display/game.h"
#include "platform/text_file.h"
#include "records/file_report.h"

namespace go {

// Scans the help file from the top and prints the lines under the "/N" line that carries the
// wanted name, until a "/Q" met while showing or the end of the file.
void ShowHelpSection(Game& g, const std::string& name) {
    TextScreen& s = g.scr();
    g.plat.Delay(2000);
    bool showing = false;
    TextFile f;
    const std::string path = g.plat.DataFilePath(MessageFileName);
    if (!f.Reset(path, MaxHelpFileBytes)) {
        s.WriteLn("Cant find message file.  ");
        g.plat.Delay(2000);
        ReportUnreadableFile(g, path, f.Error());
        return;
    }
    while (!f.Eof()) {
        std::string line = f.ReadLine(80);
        if (!line.empty() && line[0] == '/') {
            char d = line.size() > 1 ? line[1] : ' ';
            if (d == 'C') {
                s.ClrScr();
            } else if (d == 'N') {
                // The name is compared exactly, case and blanks included, on at most 15
                // characters; a different name turns the output off again.
                showing = line.substr(2, 15) == name;
            } else if (d == 'P') {
                if (showing) {
                    s.Write("<Any key to continue>   ");
                    int k = g.plat.ReadKey();
                    // A key read as 0 has a second code, taken here so that it cannot answer the
                    // next pause.
                    if (k == 0) g.plat.ReadKey();
                    s.Write("OK");
                }
            } else if (d == 'Q') {
                // The "/Q" of a section not shown is passed over, so the search goes on.
                if (showing) break;
            }
        } else if (showing) {
            s.WriteLn(line);
        }
    }
    f.Close();
}

} // namespace go
