#pragma once
// The start-up check of the level rows: the roster numbered without gaps, and what each row needs
// (a carpet design the art draws, enough waste places and broken pieces for its chain). Each gap
// is one line that names the level, the missing piece and where it goes; a level with a gap is
// not registered, so it cannot be started broken.
#include <string>
#include <vector>

#include "core/level_roster.h"
#include <span>

namespace loom {

// The gaps of `row`.
std::vector<std::string> levelGaps(const LevelRow& row);
// Rows that do not carry the number after the row before them (the first carries 1): one line each.
std::vector<std::string> numberingGaps(std::span<const LevelRow> rows);

}  // namespace loom
