/*
 * Each frame a back press goes first to the rate prompt, then to the newest registered panel that
 * is active in the hierarchy, and to `otherwise` only when neither takes it.
 */
#include "frontend/back_key.h"

#include "platform/packages/rate_prompt.h"

namespace loom {

void BackKey::addPanel(eng::SceneObject& panel, eng::Button& dismiss) {
  addPanel(panel, [button = dismiss.ref<eng::Button>()] {
    if (eng::Button* b = button.get()) b->click();
  });
}

void BackKey::addPanel(eng::SceneObject& panel, std::function<void()> onBack) {
  panels_.push_back({panel.ref(), std::move(onBack)});
}

BackKey& addBackKey(eng::Engine& engine) { return engine.create("BackKey").add<BackKey>(); }

bool BackKey::closeTopmostPanel() {
  if (eng::RatePrompt prompt(engine()); prompt.dialog()) {
    prompt.answer(false);
    return true;
  }
  // The last added is drawn on top, so the search runs backwards; a destroyed or hidden panel is
  // passed over, and just one is answered.
  for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
    eng::SceneObject* panel = it->panel.get();
    if (!panel || !panel->activeInHierarchy()) continue;
    it->onBack();
    return true;
  }
  return false;
}

void BackKey::onUpdate() {
  eng::Input& input = engine().input;
  if (!input.backPressed()) return;
  if (closeTopmostPanel()) {
    input.useBack();
  } else if (otherwise) {
    input.useBack();
    otherwise();
  }
}

}  // namespace loom
