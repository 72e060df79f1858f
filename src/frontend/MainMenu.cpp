/*
 * Prepares the device and camera when the menu starts, then branches on the stored privacy answer.
 * Once accepted, it allows the exit panel and turns to the adverts; until then it shows the notice
 * and holds both back, and PrivacyPolicy::PrivacyOkay later calls startAdverts itself. The buttons
 * that change scene play a sound and pass the target to menu::leaveAfter.
 */
#include "frontend/MainMenu.h"

#include <cstdio>

#include "ads/AdsNetwork.h"
#include "core/game_session.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "frontend/menu_actions.h"

namespace loom {

namespace {

// The camera size as text, the way the log line has always shown it ("9.2").
std::string sizeText(float size) {
  char text[32];
  // %g drops trailing zeros: 9.2f gives "9.2", where std::to_string would give "9.200000".
  std::snprintf(text, sizeof text, "%g", size);
  return text;
}

}  // namespace

void MainMenu::onStart() {
  instance(engine()) = ref<MainMenu>();
  engine().device.screenSleepTimeout = -1;
  engine().input.multiTouchEnabled = false;
  if (eng::Camera* camera = mainCamera.get()) {
    camera->orthographicSize = kCameraSize;
    engine().log.info("Cmaera Vlaue " + sizeText(camera->orthographicSize));
  }
  engine().prefs.setInt(keys::ConsentSet, 1);

  if (engine().prefs.getInt(keys::Privacy) != 0) {
    if (PrivacyBox) PrivacyBox->setActive(false);
    game(engine()).ExitIsOk = true;
    // A wrapper already initialized only has its banner hidden. With no wrapper at all the else
    // branch runs, and startAdverts then does nothing.
    if (AdsNetwork* ads = AdsNetwork::instance(engine()).get(); ads && ads->initialized)
      ads->HideBanner();
    else
      startAdverts(engine());
  } else {
    if (PrivacyBox) PrivacyBox->setActive(true);
    game(engine()).ExitIsOk = false;
  }
}

void startAdverts(eng::Engine& engine) {
  if (AdsNetwork* ads = AdsNetwork::instance(engine).get()) {
    ads->InitializeAds();
    ads->ShowBanner();
  }
}

void MainMenu::PlayFunction() {
  menu::playSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::ModeSelection);
}

void MainMenu::OnDailyCarpet() {
  menu::playSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::DailyCarpet);
}

void MainMenu::RateUsButton() {
  menu::clickSound(engine());
  engine().device.openAddress("market://details?id=" + engine().device.applicationIdentifier);
}

void MainMenu::OpenCollection() {
  menu::clickSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::Collection);
}

void MainMenu::OnDailyReward() {
  if (DailyRewardWindow) DailyRewardWindow->setActive(true);
}

}  // namespace loom
