#pragma once
// The main menu ("MainMenuScene"): prepares the device, shows the privacy notice until it is
// accepted, starts the advertising wrapper once it is, and carries the play, rate,
// daily-reward and carpet-of-the-day buttons.
#include "core/game_session.h"
#include "platform/engine.h"

namespace loom {

class MainMenu : public eng::Component {
 public:
  // The MainMenu of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<MainMenu>& instance(eng::Engine& engine) { return game(engine).instance<MainMenu>(); }
  static constexpr float kCameraSize = 9.2f;

  eng::Ref<eng::SceneObject> PrivacyBox;
  eng::Ref<eng::Camera> mainCamera;
  // The daily-reward calendar's window, shown by the daily-reward button.
  eng::Ref<eng::SceneObject> DailyRewardWindow;

  void onStart() override;

  void PlayFunction();
  void RateUsButton();
  void OnDailyReward();
  // To the collection of cleaned carpets.
  void OpenCollection();
  void OnDailyCarpet();
};

// Starts the advertising wrapper and asks for the banner: once the privacy notice is accepted,
// and at every start of the menu while the wrapper has not started.
void startAdverts(eng::Engine& engine);

}  // namespace loom
