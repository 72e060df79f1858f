#pragma once
// The one way for code outside the level controllers to reach the controller of the level being
// played. The caller names the level (GameManager's CarpetsSelection) and the operation; the level
// code maps the pair onto the live controller's `instance` and calls it there. A level number
// without a controller, or a controller whose scene has gone, makes the call do nothing.
//
// Implemented by the level code in src/level/level_dispatch.cpp, a file that defines nothing else,
// so that a test executable can supply its own recording definition instead.
#include "level/operations.h"

namespace loom {

// Calls a stage's exit operation; the controller's own steps (Start, Waiting, Waiting1) are not
// called from outside and do nothing here.
void callLevelOperation(int level, Operation operation);

}  // namespace loom
