#include "level/level_dispatch.h"

#include "level/LevelController.h"

namespace loom {

void callLevelOperation(int level, Operation operation) {
  LevelController* controller = levelController(level);
  if (!controller) return;
  switch (operation) {
    case Operation::VacumeOut: controller->VacumeOut(); break;
    case Operation::BrushOut: controller->BrushOut(); break;
    case Operation::SoapMachioneWorkOut: controller->SoapMachioneWorkOut(); break;
    case Operation::SaprayOut: controller->SaprayOut(); break;
    case Operation::WiperOut: controller->WiperOut(); break;
    case Operation::BlurOut: controller->BlurOut(); break;
    case Operation::VacumeCome: controller->VacumeCome(); break;
    case Operation::Start:
    case Operation::Waiting:
    case Operation::Waiting1: break;
  }
}

}  // namespace loom
