#pragma once
// The main menu ("MainMenuScene"): prepares the device, shows the privacy notice until it is
// accepted, starts the advertising wrapper once it is, and carries the play, rate and
// daily-reward buttons.
#include "platform/engine.h"

namespace loom {

class MainMenu : public eng::Component {
 public:
  static inline eng::Ref<MainMenu> instance;
  // Whether the back key may open the exit confirmation: false while the notice is up.
  static inline bool ExitIsOk = false;
  static constexpr float kCameraSize = 9.2f;

  eng::Ref<eng::SceneObject> PrivacyBox;
  eng::Ref<eng::Camera> mainCamera;
  // The daily-reward calendar's window, shown by the daily-reward button.
  eng::Ref<eng::SceneObject> DailyRewardWindow;

  void onStart() override;

  void PlayFunction();
  void RateUsButton();
  void OnDailyReward();
};

}  // namespace loom
