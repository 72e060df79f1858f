#pragma once
// The start-up check of the level tables: what a level needs besides its roster row (a scene
// values row, a carpet design the art draws, a controller class, enough waste places and broken
// pieces for its chain). Each gap is one line that names the level, the missing piece and where
// it goes; a level with a gap is not registered, so it cannot be started broken.
#include <string>
#include <vector>

#include "core/level_roster.h"
#include "scenes/level_values.h"

namespace loom {

// The gaps of `row` given its values row (nullptr: none) and whether it has a controller class.
std::vector<std::string> levelGaps(const LevelRow& row, const LevelSceneValues* values, bool hasController);
// The gaps of `row` against the game's own tables.
std::vector<std::string> levelGaps(const LevelRow& row);

}  // namespace loom
