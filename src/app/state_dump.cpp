/*
 * Gathers the active scene, the clock's readings, four fields of the game manager and the
 * preferences into one JSON object, read live from the engine and its session, so both must still
 * exist.
 */
#include "app/state_dump.h"

#include "core/game_session.h"
#include "platform/engine.h"

namespace app {

nlohmann::json dumpState(eng::Engine& engine) {
  const loom::GameManager& game = loom::game(engine).manager;
  return {{"scene", engine.activeScene()},
          {"frames", engine.clock.frame()},
          {"time", engine.clock.time()},
          {"realTime", engine.clock.realTime()},
          {"timeScale", engine.clock.timeScale()},
          {"gameManager",
           {{"ForUI", game.ForUI},
            {"addcount", game.addcount},
            {"LineDraw", game.LineDraw},
            {"CarpetsSelection", game.CarpetsSelection}}},
          {"prefs", engine.prefs.toJson()}};
}

}  // namespace app
