// The platform services the program uses: text screen, keyboard, time,
// a clock seed for random numbers, sound, printer, files and program exit.  The terminal
// backend serves a person at a terminal; the headless backend serves tests
// and scripts with an in-memory screen and a virtual clock.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/folder_lock.h"
#include "platform/text_screen.h"

namespace go {

// Extended keys reach the program as 0 followed by these second codes.
namespace key {
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Pad5 = 76, Right = 77;
constexpr int End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83, F1 = 59;
constexpr int Enter = 13, Escape = 27, Backspace = 8, Tab = 9, CtrlS = 19;
} // namespace key

struct ClockTime {
    int16_t Hour = 0, Minute = 0, Second = 0, Hundredths = 0;
};
struct CalendarDate {
    int16_t Year = 1989, Month = 10, Day = 10;
};

// Ends the program with an exit code; caught by main so that every file is
// closed and the terminal restored on the way out.
struct ProgramExit {
    int code;
};
// A fatal error: the message is shown after the terminal is restored.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A termination signal (hang-up, terminate, interrupt) arrived.
struct SignalExit {
    int signo;
};

class Platform {
  public:
    virtual ~Platform() = default;

    TextScreen& Screen() { return screen_; }

    // Keyboard: one key code 0..255; an extended key gives 0 then its code.
    virtual int ReadKey() = 0;
    virtual bool KeyPressed() = 0;
    // Reads a typed line with echo; Backspace erases, Enter ends the line and
    // moves to column 1 of the next line.  Longer input is cut at maxLen.
    std::string ReadLine(int maxLen = 80);

    // Time.
    virtual void Delay(int ms) = 0;
    virtual ClockTime TimeOfDay() = 0;
    virtual CalendarDate Today() = 0;

    // A seed for the engine's random generator from the clock; false on a
    // backend that keeps the seed a session started with (headless).
    virtual bool ClockSeed(uint32_t& seed) = 0;

    // Sound: a tone of the given frequency for ms milliseconds.
    virtual void Tone(int freq, int ms) = 0;

    // Printer: text appended to the printer file; a form feed ends a print.
    // Once a write fails the rest of the print is dropped, and the failure
    // waits in TakePrinterError until the caller tells the user.
    virtual void PrinterWrite(const std::string& text);
    // True once after a failed print, with the path and the system's reason.
    bool TakePrinterError(std::string& message);

    // Files: the path of a file named by the program.  Names that differ only
    // in letter case reach the same file and "\" separates directories.
    virtual std::string FilePath(const std::string& name);
    // The path of a data file supplied beside the program (MESSAGE.TXT,
    // JOSEKI.JOS): the current directory first, then the program's folders.
    virtual std::string DataFilePath(const std::string& name);

    // The locks of the folders the program writes in: the play folder, taken
    // at start-up, and the game directories.
    FolderLocks& Locks() { return locks_; }

    // Shows the screen now (the backends also do so before every wait).
    virtual void Present() {}

    // Throws SignalExit when a termination signal has arrived.
    void CheckSignals();

  protected:
    TextScreen screen_;
    FolderLocks locks_;
    std::string printerError_; // the failure of the print under way
};

// Resolves a program file name on the real file system: "\" becomes "/", and
// each part of the path that does not exist as written is matched against the
// directory's entries without regard to letter case.
std::string ResolvePath(const std::string& name);
// The path of a data file supplied beside the program: the current directory
// first, then the program's folder, its data/ (a build folder's link to the
// checkout's data), ../data (the checkout's build/), the install's data
// folder seen from the program's folder (../share/gogame, or
// ../share/games/gogame for the Debian package) and the install's data
// folder; the current directory's path when none has it.  When the
// environment variable DataFolderVariable is set, the folder it names takes
// the place of all those beside the program, and an empty value leaves the
// current directory alone (the tests set it so, to depend on no data beside
// the program or installed).
std::string ProgramDataPath(const std::string& name);
constexpr const char* DataFolderVariable = "GOGAME_DATA_DIR";
// The path of a data file as shipped with the program: the same lookup
// without the current directory, so that a play folder's own copy is never
// taken for it; empty when none has it.
std::string ShippedDataPath(const std::string& name);

} // namespace go
