#pragma once
// Runs the game as the command line asks: picks the backend, loads the first scene, drives the
// frame loop with scripted input, takes screenshots and writes the state dump at exit.
#include "app/options.h"

namespace app {

// Returns the program's exit code.
int run(const Options& options);

}  // namespace app
