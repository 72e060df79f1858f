#pragma once
// The loading screen every change of scene passes through: it fills its bar in two halves of
// 2 s, offers an interstitial between them on every second pass, then loads the run's
// `_nameOfscene` (written by goTo, which it shares with screens outside the menus:
// core/loading_hand_over.h).
#include "core/game_session.h"
#include "core/loading_hand_over.h"
#include "platform/engine.h"

namespace loom {

class LoadingMenu : public eng::Component, public LoadingHandOver {
 public:
  // Orthographic size the loading screen's camera is held at.
  static constexpr float kCameraSize = 9.2f;

  // The LoadingMenu of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<LoadingMenu>& instance(eng::Engine& engine) { return game(engine).instance<LoadingMenu>(); }

  eng::Ref<eng::SceneObject> _filingBar;  // carries the bar's image
  eng::Ref<eng::SceneObject> _loading;     // plain loading panel
  eng::Ref<eng::SceneObject> _loadingAdd;  // loading panel shown when an advert may follow
  eng::Ref<eng::Camera> mainCamera;

  void onStart() override;
  void onUpdate() override;

 private:
  void showPanel(bool advert);
  void fillTo(float amount, void (LoadingMenu::*then)());
  void halfFilled();
  void filled();
};

}  // namespace loom
