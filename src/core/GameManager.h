#pragma once
// Shared state carried from one scene to the next for the life of the process.
#include "core/stage_ends.h"

namespace loom {

class GameManager {
 public:
  // The one GameManager, created with every field at 0 / false on first use.
  static GameManager& Instance();

  bool ForUI = false;        // the settings panel is open
  int addcount = 0;          // loading-screen passes since the process began
  int LineDraw = 0;          // where the next thread's anchor goes: 0, 1, 2 fixed points, else unchanged
  int Carpet1 = 0;           // canvas stage marker read by the dirt canvas
  int CarpetsSelection = 0;  // number of the level being played (never reset)
  StageEnds stageEnds;       // posted by the layers and tools, taken by the level controller

  // Tests start each case from a fresh process state.
  void resetForTests() { *this = GameManager(); }
};

}  // namespace loom
