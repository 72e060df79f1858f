#pragma once
// The daily-reward calendar as the main menu shows it: eight days whose rewards bear the units
// "Carpet1" ... "Carpet8" with the royal carpet each opens, claims handed to GameRewardScript,
// and a play button to the royal grid.
#include "platform/engine.h"

namespace loom {

// Sets the calendar up (once per process) and returns its window, hidden.
eng::SceneObject& dailyRewardWindow(eng::Engine& engine);

}  // namespace loom
