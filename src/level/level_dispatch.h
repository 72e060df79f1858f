#pragma once
// Runs a stage's exit operation on the live controller of a level at once, as the controller does
// with the stage ends posted for it (core/stage_ends.h): how tests and benchmarks end a stage
// without playing it. A level number without a controller, or a controller whose scene has gone,
// makes the call do nothing.
#include "core/operations.h"
#include "platform/engine.h"

namespace loom {

void callLevelOperation(eng::Engine& engine, int level, Operation operation);

}  // namespace loom
