/*
 * Runs stage exits on a level's controller by two routes that meet in runStageEnd: takeStageEnds
 * fetches those queued for its own level, and callLevelOperation runs one at once, past the queue.
 */
#include "level/level_dispatch.h"

#include "core/game_session.h"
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
    // These have no exit method, so they are ignored.
    case Operation::Start:
    case Operation::Waiting:
    case Operation::Waiting1: break;
  }
}

void LevelController::takeStageEnds() {
  for (Operation operation : game(engine()).manager.stageEnds.take(levelNumber())) runStageEnd(operation);
}

// The cast yields nullptr both for absent content and for content of another type, hence the check
// in callLevelOperation.
LevelController* levelController(eng::Engine& engine, int level) {
  return dynamic_cast<LevelController*>(levelContent(engine, level));
}

void callLevelOperation(eng::Engine& engine, int level, Operation operation) {
  if (LevelController* controller = levelController(engine, level)) controller->runStageEnd(operation);
}

}  // namespace loom
