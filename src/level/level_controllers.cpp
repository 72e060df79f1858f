#include "level/GeneralCarpetScript.h"
#include "level/LevelController.h"

namespace loom {

LevelController* levelController(int level) {
  switch (level) {
    case 1: return GeneralCarpetScript::instance.get();
    default: return nullptr;
  }
}

}  // namespace loom
