#pragma once
// The stage ends the canvas posted: no level controller runs in the canvas tests, so each stays
// in the run's GameManager queue, addressed to its level.
#include <utility>
#include <vector>

#include "core/game_session.h"

namespace loom {

using LevelCall = std::pair<int, Operation>;

inline std::vector<LevelCall> recordedLevelCalls(eng::Engine& engine) {
  std::vector<LevelCall> calls;
  for (const StageEnd& end : game(engine).manager.stageEnds.pending()) calls.push_back({end.level, end.operation});
  return calls;
}

}  // namespace loom
