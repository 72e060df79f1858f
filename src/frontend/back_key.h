#pragma once
// The back key on a screen: it presses the dismiss button of the topmost open panel (the rate
// prompt's "No thanks" above all), or gives the answer of a panel that has no dismiss button,
// and with none open runs the screen's own back action, when it has one. The press that did something is used up until the key is released, so that holding
// the key does nothing more.
#include <functional>
#include <vector>

#include "platform/engine.h"

namespace loom {

class BackKey : public eng::Component {
 public:
  // Panels in drawing order, the topmost last: the key presses the panel's dismiss button, or
  // answers in its own way on a panel that must be answered.
  void addPanel(eng::SceneObject& panel, eng::Button& dismiss);
  void addPanel(eng::SceneObject& panel, std::function<void()> onBack);
  std::function<void()> otherwise;

  void onUpdate() override;

 private:
  struct Panel {
    eng::Ref<eng::SceneObject> panel;
    std::function<void()> onBack;
  };
  bool closeTopmostPanel();
  std::vector<Panel> panels_;
};

// Adds the screen's back key to the scene being built.
BackKey& addBackKey(eng::Engine& engine);

}  // namespace loom
