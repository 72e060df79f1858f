// The level contents (their controllers) register themselves by level number when they wake;
// the lookup reads the registry, and content whose scene has gone reads as none.
#include <vector>

#include "core/GameManager.h"
#include "core/level_content.h"
#include "core/level_roster.h"

namespace loom {

namespace {
// Indexed by level number; entry 0 is unused.
std::vector<eng::Ref<LevelContent>>& registry() {
  static std::vector<eng::Ref<LevelContent>> contents(levelRoster().size() + 1);
  return contents;
}
}  // namespace

void LevelContent::onWake() {
  GameManager::Instance().stageEnds.clear();
  if (onRoster(levelNumber())) registry()[static_cast<std::size_t>(levelNumber())] = ref<LevelContent>();
}

LevelContent* levelContent(int level) {
  if (!onRoster(level)) return nullptr;
  return registry()[static_cast<std::size_t>(level)].get();
}

}  // namespace loom
