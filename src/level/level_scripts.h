#pragma once
// The per-level stage scripts, built once from the roster.
#include "level/stage_steps.h"

namespace loom {

// The script of `level`, or nullptr for a level outside the roster.
const LevelScript* levelScript(int level);

}  // namespace loom
