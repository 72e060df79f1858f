#pragma once
// A request from outside to stop (SIGTERM from the system, SIGINT from a terminal) as a flag that
// the frame loop reads, so that the run ends as a quit does: the frame finishes, the preferences
// are saved and the outputs written. A second signal ends the program at once, as it would have.
namespace eng {

// Installs the handlers; before any backend starts, so that none replaces them with its own.
void catchStopSignals();
// True once a stop signal has arrived.
bool stopSignalled();

}  // namespace eng
