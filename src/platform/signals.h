// Termination signals (hang-up, terminate, interrupt) are noted by a handler
// and acted on by the program at its next key read or pause, where it can
// close its files as "0- Quit" does.
#pragma once

namespace go {

void InstallSignalHandlers();
// The signal number that arrived, 0 when none; the note is cleared.
int TakePendingSignal();
// Notes a signal as the handler does (the headless script raises them too).
void NoteSignal(int signo);

} // namespace go
