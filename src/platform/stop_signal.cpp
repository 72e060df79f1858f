#include "platform/stop_signal.h"

#include <csignal>

#include <signal.h>

namespace eng {

namespace {

volatile std::sig_atomic_t signalled = 0;

void onStopSignal(int) { signalled = 1; }

// The signals whose default action ends the program and that mean "stop" rather than a fault of
// its own (those, as SIGSEGV or SIGABRT, keep their default). SIGPROF is left to a profiler.
constexpr int kStopSignals[] = {SIGTERM, SIGINT,    SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                                SIGALRM, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR};

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the next one takes the default action: the end
  for (int signal : kStopSignals) sigaction(signal, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool stopSignalled() { return signalled != 0; }

}  // namespace eng
