// Termination signals (hang-up, terminate, interrupt) are noted by a handler
// and acted on by the program at its next key read or pause, where it can
// close its files as "0- Quit" does.
#pragma once

namespace go {

void InstallSignalHandlers();
// Ignores the signal of a write past the file-size limit, so that the write
// fails with an error that the program reports like any other write error.
void IgnoreFileSizeSignal();
// The signal number that arrived, 0 when none; the note is cleared.
int TakePendingSignal();
// Tells whether a signal has arrived, leaving the note for TakePendingSignal.
bool SignalPending();
// Notes a signal as the handler does (the headless script raises them too).
void NoteSignal(int signo);

} // namespace go
