// The controllers register themselves by level number when they wake; the lookup reads the
// registry, and a controller whose scene has gone reads as none.
#include <array>

#include "level/LevelController.h"
#include "level/level_roster.h"

namespace loom {

namespace {
std::array<eng::Ref<LevelController>, kLastLevel + 1>& registry() {
  static std::array<eng::Ref<LevelController>, kLastLevel + 1> controllers;
  return controllers;
}
}  // namespace

void LevelController::onWake() {
  if (onRoster(levelNumber())) registry()[static_cast<std::size_t>(levelNumber())] = ref<LevelController>();
}

LevelController* levelController(int level) {
  if (!onRoster(level)) return nullptr;
  return registry()[static_cast<std::size_t>(level)].get();
}

}  // namespace loom
