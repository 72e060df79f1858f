/*
 * Builds all scripts on the first call and then returns pointers into that static vector, which is
 * not changed afterwards.
 */
#include "level/level_scripts.h"

#include <vector>

#include "level/chain_builders.h"

namespace loom {

const LevelScript* levelScript(int level) {
  static const auto scripts = [] {
    std::vector<LevelScript> all;
    for (const LevelRow& row : levelRoster()) all.push_back(buildChain(row));
    return all;
  }();
  if (!onRoster(level)) return nullptr;
  // Level 1 is at index 0, so roster rows must be in level order.
  return &scripts[static_cast<std::size_t>(level - 1)];
}

}  // namespace loom
