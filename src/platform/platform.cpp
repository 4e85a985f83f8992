// Services shared by both backends: line input, the printer file, file
// name resolution and the signal check.
#include "platform/platform.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/signals.h"
#include "platform/text_file.h"

#ifndef GOGAME_DATA_DIR
// Reads typed lines with echo, appends print text to a file and finds files whose names may differ
// in letter case. ReadLine draws on the backend's ReadKey, and the data lookups pass one folder
// after another through ResolvePath and take the first file that exists. This macro is the folder
// tried last, fixed at build time; the environment variable of the same name is separate and read
// by ProgramDataPath at run time.
#define GOGAME_DATA_DIR "/usr/local/share/gogame"
#endif

namespace go {

std::string Platform::ReadLine(int maxLen) {
    std::string line;
    for (;;) {
        int k = ReadKey();
        // Up arrives as 0, 72; without the second read the 72 would enter the line as "H".
        if (k == 0) {
            ReadKey(); // extended keys take no part in a typed line
            continue;
        }
        if (k == key::Enter) break;
        if (k == key::Backspace) {
            if (!line.empty()) {
                line.pop_back();
                screen_.Write("\b \b");
            }
            continue;
        }
        if (k == 10) continue;
        // Keys beyond maxLen are neither stored nor echoed, so the line and the screen stay in
        // step for Backspace.
        if (static_cast<int>(line.size()) < maxLen) {
            line.push_back(static_cast<char>(k));
            screen_.WriteChar(static_cast<uint8_t>(k));
        }
    }
    screen_.WriteChar('\n');
    return line;
}

void Platform::PrinterWrite(const std::string& text) {
    if (!printerError_.empty()) return;
    std::string path = FilePath("PRINTER.TXT");
    TextFile f;
    if (!f.Append(path) || !f.Write(text) || !f.Flush()) {
        printerError_ = "Cannot write " + path + ": " + f.Error();
        return;
    }
    // Closing can itself fail, so the error state is asked for once more afterwards.
    f.Close();
    if (f.Failed()) printerError_ = "Cannot write " + path + ": " + f.Error();
}

bool Platform::TakePrinterError(std::string& message) {
    if (printerError_.empty()) return false;
    message = printerError_;
    printerError_.clear();
    return true;
}

std::string Platform::FilePath(const std::string& name) {
    return ResolvePath(name);
}

std::string Platform::DataFilePath(const std::string& name) {
    return ResolvePath(name);
}

void Platform::CheckSignals() {
    if (int s = TakePendingSignal()) throw SignalExit{s};
}

// True for directories as well as files; any failure of stat counts as missing.
static bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

std::string ResolvePath(const std::string& name) {
    std::string n = name;
    for (char& c : n)
        if (c == '\\') c = '/';
    if (n.empty() || Exists(n)) return n;
    // Walk the parts, matching each missing one without regard to case.
    std::vector<std::string> parts;
    std::string cur;
    for (char c : n) {
        if (c == '/') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    parts.push_back(cur);
    std::string out = (n[0] == '/') ? "/" : "";
    // Each part is looked up in the folder resolved so far: with GAMES/foo.SGF on disk,
    // games\Foo.sgf becomes GAMES, then GAMES/foo.SGF. A part with no match stays as written, so a
    // file yet to be created keeps its given name.
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        std::string prefix = out.empty() ? "" : (out.back() == '/' ? out : out + "/");
        std::string join = prefix + part;
        if (!Exists(join) && part != "." && part != "..") {
            if (DIR* d = ::opendir(out.empty() ? "." : out.c_str())) {
                while (dirent* e = ::readdir(d)) {
                    if (::strcasecmp(e->d_name, part.c_str()) == 0) {
                        join = prefix + e->d_name;
                        break;
                    }
                }
                ::closedir(d);
            }
        }
        out = join;
    }
    if (!n.empty() && n.back() == '/') out += "/";
    return out;
}

#ifndef GOGAME_DATA_FROM_BIN
// This must be a string literal, as it is joined to "/" at compile time, and it is taken relative
// to the program's folder.
#define GOGAME_DATA_FROM_BIN "../share/gogame"
#endif

// Looks for a data file beside the program and in the install's data folder.
std::string ShippedDataPath(const std::string& name) {
    char buf[4096];
    // readlink writes no terminator, so one byte is held back for the 0 set below.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        buf[n] = 0;
        std::string dir(buf);
        dir = dir.substr(0, dir.rfind('/'));
        for (const std::string& d :
             {dir, dir + "/data", dir + "/../data", dir + "/" GOGAME_DATA_FROM_BIN}) {
            std::string p = ResolvePath(d + "/" + name);
            if (Exists(p)) return p;
        }
    }
    std::string p = ResolvePath(std::string(GOGAME_DATA_DIR) + "/" + name);
    if (Exists(p)) return p;
    return "";
}

// Looks for a data file in the current directory, then beside the program,
// or in the one folder that DataFolderVariable names when it is set.
std::string ProgramDataPath(const std::string& name) {
    std::string here = ResolvePath(name);
    if (Exists(here)) return here;
    if (const char* folder = std::getenv(DataFolderVariable)) {
        if (*folder == 0) return here;
        const std::string p = ResolvePath(std::string(folder) + "/" + name);
        // With the variable set, the shipped folders are not tried. When the file is in neither
        // place, the caller still gets the current directory's path rather than an empty one.
        return Exists(p) ? p : here;
    }
    std::string shipped = ShippedDataPath(name);
    return shipped.empty() ? here : shipped;
}

} // namespace go
