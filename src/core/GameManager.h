#pragma once
// Shared fields carried from one scene to the next for the length of a run (the run's
// GameSession holds the one GameManager).
#include "core/stage_ends.h"

namespace loom {

struct GameManager {
  bool ForUI = false;        // the settings panel is open
  int addcount = 0;          // loading-screen passes since the run began
  int LineDraw = 0;          // where the next thread's anchor goes: 0, 1, 2 fixed points, else unchanged
  int CarpetsSelection = 0;  // number of the level being played (never reset)
  StageEnds stageEnds;       // posted by the layers and tools, taken by the level controller
};

}  // namespace loom
