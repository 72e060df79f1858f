#include "core/loading_hand_over.h"

#include "core/scene_names.h"
#include "platform/engine.h"

namespace loom {

void LoadingHandOver::goTo(eng::Engine& engine, const std::string& target) {
  _nameOfscene = target;
  engine.loadScene(scenes::Loading);
}

}  // namespace loom
