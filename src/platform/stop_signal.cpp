#include "platform/stop_signal.h"

#include <csignal>

#include <signal.h>

namespace eng {

namespace {

volatile std::sig_atomic_t signalled = 0;

void onStopSignal(int) { signalled = 1; }

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the next one takes the default action: the end
  for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool stopSignalled() { return signalled != 0; }

}  // namespace eng
