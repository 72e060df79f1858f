#include "level/level_dispatch.h"

#include "core/GameManager.h"
#include "level/LevelController.h"

namespace loom {

void LevelController::runStageEnd(Operation operation) {
  switch (operation) {
    case Operation::VacumeOut: VacumeOut(); break;
    case Operation::BrushOut: BrushOut(); break;
    case Operation::SoapMachioneWorkOut: SoapMachioneWorkOut(); break;
    case Operation::SaprayOut: SaprayOut(); break;
    case Operation::WiperOut: WiperOut(); break;
    case Operation::BlurOut: BlurOut(); break;
    case Operation::VacumeCome: VacumeCome(); break;
    case Operation::Start:
    case Operation::Waiting:
    case Operation::Waiting1: break;
  }
}

void LevelController::takeStageEnds() {
  for (Operation operation : GameManager::Instance().stageEnds.take(levelNumber())) runStageEnd(operation);
}

LevelController* levelController(int level) { return dynamic_cast<LevelController*>(levelContent(level)); }

void callLevelOperation(int level, Operation operation) {
  if (LevelController* controller = levelController(level)) controller->runStageEnd(operation);
}

}  // namespace loom
