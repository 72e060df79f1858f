#include "app/state_dump.h"

#include "core/GameManager.h"
#include "platform/engine.h"

namespace app {

nlohmann::json dumpState(const eng::Engine& engine) {
  const loom::GameManager& game = loom::GameManager::Instance();
  return {{"scene", engine.activeScene()},
          {"frames", engine.clock.frame()},
          {"time", engine.clock.time()},
          {"realTime", engine.clock.realTime()},
          {"timeScale", engine.clock.timeScale()},
          {"gameManager",
           {{"ForUI", game.ForUI},
            {"addcount", game.addcount},
            {"LineDraw", game.LineDraw},
            {"Carpet1", game.Carpet1},
            {"CarpetsSelection", game.CarpetsSelection}}},
          {"prefs", engine.prefs.toJson()}};
}

}  // namespace app
