// The one piece of process-wide state: a signal handler may only set a flag.
#include "platform/signals.h"

#include <csignal>

namespace go {

namespace {
volatile std::sig_atomic_t pendingSignal = 0;

extern "C" void OnTerminationSignal(int signo) {
    pendingSignal = signo;
}
} // namespace

void InstallSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // no restart: a blocked read returns so that the note is seen
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void IgnoreFileSizeSignal() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGXFSZ, &sa, nullptr);
}

int TakePendingSignal() {
    int s = pendingSignal;
    pendingSignal = 0;
    return s;
}

bool SignalPending() {
    return pendingSignal != 0;
}

void NoteSignal(int signo) {
    pendingSignal = signo;
}

} // namespace go
