#pragma once
// A request from outside to stop (SIGTERM from the system, SIGINT from a terminal, SIGHUP when
// the terminal goes, and every other signal whose default is to end the program without a fault)
// as a flag that the frame loop reads, so that the run ends as a quit does: the frame finishes,
// the preferences are saved and the outputs written. A second signal ends the program at once,
// as it would have. A pipe whose reader has gone (SIGPIPE) is no reason to stop: the write to it
// fails instead, and the stream is written no more.
namespace eng {

// Installs the handlers; first in main, so that a signal at the start is not lost to the default
// action, and before any backend starts, so that none replaces them with its own.
void catchStopSignals();
// True once a stop signal has arrived.
bool stopSignalled();

}  // namespace eng
