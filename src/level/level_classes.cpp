#include "level/level_classes.h"

namespace loom {

namespace {

// The class of `level` among `Controllers`, added to `object`; nullptr if none carries that number.
template <class... Controllers>
StageChainController* addOf(ControllerClasses<Controllers...>, eng::SceneObject& object, int level) {
  StageChainController* added = nullptr;
  ((Controllers::kLevel == level ? (added = &object.add<Controllers>(), true) : false) || ...);
  return added;
}

template <class... Controllers>
bool has(ControllerClasses<Controllers...>, int level) {
  return ((Controllers::kLevel == level) || ...);
}

}  // namespace

bool hasLevelController(int level) { return has(LevelClasses{}, level); }

StageChainController* addLevelController(eng::SceneObject& object, int level) { return addOf(LevelClasses{}, object, level); }

}  // namespace loom
