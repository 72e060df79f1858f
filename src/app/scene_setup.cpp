/*
 * Adds the game's scenes on every start, and the demo scene only when its environment variable is
 * exactly "1"; unset or any other value leaves it out.
 */
#include "app/scene_setup.h"

#include <cstdlib>
#include <string_view>

#include "app/demo_scene.h"
#include "scenes/scenes.h"

namespace app {

void registerScenes() {
  loom::registerMainMenuScene();
  loom::registerLoadingScene();
  loom::registerModeSelectionScene();
  loom::registerLevelGridScenes();
  loom::registerCollectionScene();
  loom::registerLevelScenes();
  const char* testScenes = std::getenv(demo::kEnableVariable);
  if (testScenes && std::string_view(testScenes) == "1") demo::registerScene();
}

}  // namespace app
