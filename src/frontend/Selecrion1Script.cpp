/*
 * Opens the locked modes from saved progress, turns the mode buttons into delayed scene changes
 * and steps a carousel of panels. onStart only ever unlocks: when a condition fails, the button
 * and its lock keep the state they were built with. Both step methods change DressCount first,
 * because showDress and the arrow buttons are then set from the new value.
 */
#include "frontend/Selecrion1Script.h"

#include "ads/AdsNetwork.h"
#include "core/level_progress.h"
#include "core/level_roster.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "frontend/menu_actions.h"

namespace loom {

namespace {
void setInteractable(const eng::Ref<eng::Button>& button, bool on) {
  if (eng::Button* b = button.get()) b->interactable = on;
}
}  // namespace

void Selecrion1Script::onStart() {
  instance(engine()) = ref<Selecrion1Script>();
  AdsNetwork::instance(engine()).call(&AdsNetwork::ShowBanner);
  if (engine().prefs.getInt(keys::SpecialCarpet) == 1) {
    engine().log.info("Checkl");
    setInteractable(SpecialBtn, true);
    if (LockObj) LockObj->setActive(false);
  }
  // The endless carpets open once the last normal carpet is finished.
  if (levelFinished(engine().prefs, levelsOf(Mode::Normal).last())) {
    setInteractable(EndlessBtn, true);
    if (EndlessLock) EndlessLock->setActive(false);
  }
}

void Selecrion1Script::NormalCarpet() {
  menu::clickSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::NormalGrid);
}

void Selecrion1Script::RoyalCarpet() {
  menu::clickSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::RoyalGrid);
}

void Selecrion1Script::SpecialCarpet() {
  menu::clickSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::SpecialGrid);
}

void Selecrion1Script::EndlessCarpet() {
  menu::clickSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::EndlessGrid);
}

void Selecrion1Script::BackToMenu() {
  menu::clickSound(engine());
  menu::leaveAfter(*this, menu::kLeaveDelay, scenes::MainMenu);
}

// The index is not clamped: the buttons are disabled at the ends.
void Selecrion1Script::NextDress() {
  menu::clickSound(engine());
  DressCount += 1;
  showDress();
  if (DressCount >= 1) setInteractable(previousDressBtn, true);
  // Index 2 is the last of three panels and is not taken from wardrobeDresses, so another number
  // of panels needs a new limit here and in PreviousDress. From 1, a step makes 2 and disables
  // next; stepping back makes 1 and enables it again.
  if (DressCount == 2) setInteractable(nextDressBtn, false);
}

void Selecrion1Script::PreviousDress() {
  menu::clickSound(engine());
  DressCount -= 1;
  showDress();
  if (DressCount == 0) setInteractable(previousDressBtn, false);
  if (DressCount <= 2) setInteractable(nextDressBtn, true);
}

void Selecrion1Script::showDress() {
  // Hiding every panel first means the one shown before need not be remembered.
  for (auto& dress : wardrobeDresses)
    if (dress) dress->setActive(false);
  // An index outside the list leaves all panels hidden; the test for negatives must precede the
  // cast to an unsigned type.
  if (DressCount >= 0 && DressCount < static_cast<int>(wardrobeDresses.size()))
    if (auto& dress = wardrobeDresses[static_cast<std::size_t>(DressCount)]) dress->setActive(true);
}

}  // namespace loom
