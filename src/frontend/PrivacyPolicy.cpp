#include "frontend/PrivacyPolicy.h"

#include "core/game_session.h"
#include "frontend/MainMenu.h"
#include "core/stored_keys.h"
#include "frontend/menu_actions.h"

namespace loom {

void PrivacyPolicy::ShowPrivacy() {
  menu::clickSound(engine());
  game(engine()).ExitIsOk = false;
  if (privacyPanel) privacyPanel->setActive(true);
}

void PrivacyPolicy::PrivacyOkay() {
  menu::clickSound(engine());
  engine().prefs.setInt(keys::Privacy, 1);
  if (privacyPanel) privacyPanel->setActive(false);
  game(engine()).ExitIsOk = true;
  // Adverts waited for this answer: they start now, as the menu starts them on later visits.
  startAdverts(engine());
}

}  // namespace loom
