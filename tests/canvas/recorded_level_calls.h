#pragma once
// The stage ends the canvas posted: no level controller runs in the canvas tests, so each stays
// in GameManager's queue, addressed to its level.
#include <utility>
#include <vector>

#include "core/GameManager.h"

namespace loom {

using LevelCall = std::pair<int, Operation>;

inline std::vector<LevelCall> recordedLevelCalls() {
  std::vector<LevelCall> calls;
  for (const StageEnd& end : GameManager::Instance().stageEnds.pending()) calls.push_back({end.level, end.operation});
  return calls;
}

}  // namespace loom
