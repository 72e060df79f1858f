/*
 * Button sounds go through the sound manager when there is one, and leaving a screen is a delayed
 * call on the owner component.
 */
#include "frontend/menu_actions.h"

#include "core/SoundManager.h"
#include "frontend/LoadingMenu.h"

namespace loom::menu {

void clickSound(eng::Engine& engine) {
  if (SoundManager* sounds = SoundManager::instance(engine).get()) sounds->PlayEffect(sounds->NormalButtonSound);
}

void playSound(eng::Engine& engine) {
  if (SoundManager* sounds = SoundManager::instance(engine).get()) sounds->PlayEffect(sounds->PlayButtonSound);
}

void leaveAfter(eng::Component& owner, float delay, std::string target) {
  eng::Engine& engine = owner.engine();
  // The callback takes target over, as the parameter is gone when the delay ends.
  owner.invoke("LoadScene", delay, [&engine, target = std::move(target)] { LoadingMenu::goTo(engine, target); });
}

}  // namespace loom::menu
