#include "frontend/PrivacyPolicy.h"

#include "core/stored_keys.h"
#include "frontend/MainMenu.h"
#include "frontend/menu_actions.h"

namespace loom {

void PrivacyPolicy::ShowPrivacy() {
  menu::clickSound();
  MainMenu::ExitIsOk = false;
  if (privacyPanel) privacyPanel->setActive(true);
}

void PrivacyPolicy::PrivacyOkay() {
  menu::clickSound();
  engine().prefs.setInt(keys::Privacy, 1);
  if (privacyPanel) privacyPanel->setActive(false);
  MainMenu::ExitIsOk = true;
}

}  // namespace loom
