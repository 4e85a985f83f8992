// Starting the console: the main cycle on a platform with every way out
// turned into an exit status, and the headless console of "--headless".
#pragma once

#include <string>
#include <vector>

#include "platform/folder_lock.h"
#include "platform/platform.h"
#include "records/command_line.h"

namespace go {

// How the console ended beside its exit status: the file errors the user was
// told of on the screen, and the message of a fatal error (empty when none),
// both for standard error once the screen is gone.
struct ConsoleEnd {
    std::vector<std::string> Errors;
    std::string Fatal;
};
// Takes the locks of the play folder for the program's life and of the
// start-up game directory when it exists, and removes the new files that
// rewrites of killed programs left in both; false, with the user told, when
// another program plays in this folder or writes in that directory.
bool LockPlayFolder(FolderLocks& locks);
// Runs the main cycle on the platform until the program ends, with the
// machine's settings of the command line and the engine's generator seeded
// as it asks.
int RunConsole(Platform& plat, const CommandLine& cl, ConsoleEnd& end);
// Runs the console headless with the key script of the command line, then
// dumps the last screen (and writes it as HTML when asked).
int RunHeadlessConsole(const CommandLine& cl);

} // namespace go
