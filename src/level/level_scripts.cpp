#include "level/level_scripts.h"

#include <array>

#include "level/chain_builders.h"

namespace loom {

const LevelScript* levelScript(int level) {
  static const auto scripts = [] {
    std::array<LevelScript, kLastLevel> all;
    for (const LevelRow& row : levelRoster()) all[static_cast<std::size_t>(row.level - kFirstLevel)] = buildChain(row);
    return all;
  }();
  if (!onRoster(level)) return nullptr;
  return &scripts[static_cast<std::size_t>(level - kFirstLevel)];
}

}  // namespace loom
