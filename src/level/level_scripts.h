#pragma once
// The per-level stage scripts.
#include "level/stage_steps.h"

namespace loom {

// The script of `level`, or nullptr for a level that has none yet.
const LevelScript* levelScript(int level);

}  // namespace loom
