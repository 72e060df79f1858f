/*
 * Stores the target before requesting the loading scene, which needs it to continue.
 */
#include "core/loading_hand_over.h"

#include "core/game_session.h"
#include "core/scene_names.h"

namespace loom {

void LoadingHandOver::goTo(eng::Engine& engine, const std::string& target) {
  game(engine)._nameOfscene = target;
  engine.loadScene(scenes::Loading);
}

}  // namespace loom
