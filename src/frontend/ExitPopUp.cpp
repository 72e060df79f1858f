/*
 * Opens an exit confirmation on the back key and swaps it with the main page's play and rate
 * objects, which are hidden while it shows. Yes quits, No restores the page.
 */
#include "frontend/ExitPopUp.h"

#include "core/game_session.h"

namespace loom {

void ExitPopUp::onStart() {
  if (ExitPopBg) ExitPopBg->setActive(false);
  if (blackTexture) blackTexture->setActive(false);
}

void ExitPopUp::onUpdate() {
  if (!game(engine()).ExitIsOk || !engine().input.backHeld()) return;
  // A popup that is already open stops here, so holding the key down opens and logs only once.
  if (!ExitPopBg || ExitPopBg->activeSelf()) return;
  if (SettingPannal && SettingPannal->activeInHierarchy()) return;
  engine().log.info("Exit Button Pressed");
  show(true);
}

void ExitPopUp::YesButton() {
  click();
  engine().device.quit();
}

void ExitPopUp::NoButton() {
  click();
  show(false);
}

void ExitPopUp::show(bool open) {
  if (ExitPopBg) ExitPopBg->setActive(open);
  if (blackTexture) blackTexture->setActive(open);
  if (playOfMainPage) playOfMainPage->setActive(!open);
  if (rateOfMainPage) rateOfMainPage->setActive(!open);
}

void ExitPopUp::click() {
  if (eng::AudioSource* source = buttonAudioSource.get()) source->playOneShot(buttonClickSound);
}

}  // namespace loom
