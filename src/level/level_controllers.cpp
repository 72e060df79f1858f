// The controllers register themselves by level number when they wake; the lookup reads the
// registry, and a controller whose scene has gone reads as none.
#include <vector>

#include "core/GameManager.h"
#include "level/LevelController.h"
#include "level/level_roster.h"

namespace loom {

namespace {
// Indexed by level number; entry 0 is unused.
std::vector<eng::Ref<LevelController>>& registry() {
  static std::vector<eng::Ref<LevelController>> controllers(levelRoster().size() + 1);
  return controllers;
}
}  // namespace

void LevelController::onWake() {
  GameManager::Instance().stageEnds.clear();
  if (onRoster(levelNumber())) registry()[static_cast<std::size_t>(levelNumber())] = ref<LevelController>();
}

LevelController* levelController(int level) {
  if (!onRoster(level)) return nullptr;
  return registry()[static_cast<std::size_t>(level)].get();
}

}  // namespace loom
