#pragma once
// The canvas tests replace the level dispatch with a recorder of the calls it receives.
#include <utility>
#include <vector>

#include "level/level_dispatch.h"

namespace loom {

using LevelCall = std::pair<int, Operation>;
std::vector<LevelCall>& recordedLevelCalls();

}  // namespace loom
