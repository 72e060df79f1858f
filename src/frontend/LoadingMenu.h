#pragma once
// The loading screen every change of scene passes through: it fills its bar in two halves of
// 2 s, offers an interstitial between them on every second pass, then loads `_nameOfscene`.
#include <string>

#include "platform/engine.h"

namespace loom {

class LoadingMenu : public eng::Component {
 public:
  // Orthographic size the loading screen's camera is held at.
  static constexpr float kCameraSize = 9.2f;

  // Name of the scene to load once the bar is full; written by the leaving screen.
  static inline std::string _nameOfscene;
  static inline eng::Ref<LoadingMenu> instance;

  // Writes the target and loads "LoadingMenu": the one way to change screens.
  static void goTo(eng::Engine& engine, const std::string& target);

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
