#pragma once
// The level scenes as the game registers them, opened one at a time from a fresh game state.
#include "core/scene_names.h"
#include "level/StageChainController.h"
#include "scenes/scenes.h"
#include "support/harness.h"

class LevelSceneHarness : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    loom::registerLevelScenes();
  }
  // Loads the level's scene and returns its controller (nullptr if it has none).
  loom::StageChainController* open(int level) {
    log().clear();
    load(loom::scenes::levelScene(level));
    return dynamic_cast<loom::StageChainController*>(loom::levelController(engine(), level));
  }
};
