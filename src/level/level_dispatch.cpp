#include "level/level_dispatch.h"

#include "level/LevelController.h"

namespace loom {

void callLevelOperation(int level, LevelOperation operation) {
  LevelController* controller = levelController(level);
  if (!controller) return;
  switch (operation) {
    case LevelOperation::VacumeOut: controller->VacumeOut(); break;
    case LevelOperation::BrushOut: controller->BrushOut(); break;
    case LevelOperation::SoapMachioneWorkOut: controller->SoapMachioneWorkOut(); break;
    case LevelOperation::SaprayOut: controller->SaprayOut(); break;
    case LevelOperation::WiperOut: controller->WiperOut(); break;
    case LevelOperation::BlurOut: controller->BlurOut(); break;
    case LevelOperation::VacumeCome: controller->VacumeCome(); break;
  }
}

}  // namespace loom
