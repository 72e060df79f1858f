/*
 * Carries the special-mode unlock from the permission panel through a rewarded video to the stored
 * key, and opens buttons by a stored threshold. The video's outcome returns through two callbacks
 * registered at start, not from the call that shows it. Panels and time scale move together:
 * asking pauses the game, while a granted reward, a refusal or an OK on the internet panel resumes
 * it.
 */
#include "frontend/UnlockingMode.h"

#include "ads/AdsNetwork.h"
#include "core/SoundManager.h"
#include "core/stored_keys.h"

namespace loom {

namespace {
void setShown(const eng::Ref<eng::SceneObject>& panel, bool shown) {
  if (eng::SceneObject* o = panel.get()) o->setActive(shown);
}
}  // namespace

void UnlockingMode::onStart() {
  instance(engine()) = ref<UnlockingMode>();
  if (AdsNetwork* ads = AdsNetwork::instance(engine()).get()) {
    // The wrapper keeps both callbacks for later, so they hold a reference to this component
    // instead of `this`.
    auto self = ref<UnlockingMode>();
    ads->subscribeRewards(*this, [self] { self.call(&UnlockingMode::RewardSuccessfull); },
                          [self] { self.call(&UnlockingMode::RewardFailed); });
  }
}

void UnlockingMode::click() {
  if (SoundManager* sounds = SoundManager::instance(engine()).get()) sounds->PlayEffect(sounds->NormalButtonSound);
}

void UnlockingMode::setTimeScale(float scale) { engine().clock.setTimeScale(scale); }

void UnlockingMode::WatchVideo() {
  click();
  setShown(PermissionForAd, true);
  setTimeScale(0);
}

void UnlockingMode::Revive_WatchVideo_yes() {
  click();
  // Offline, the panels are swapped and no video is requested. Time stays stopped from WatchVideo
  // until Ok_CheckInternet sets it back to 1.
  if (!engine().device.internetReachable()) {
    setShown(CheckInternet, true);
    setShown(PermissionForAd, false);
    return;
  }
  AdsNetwork::instance(engine()).call(&AdsNetwork::ShowRewardedAd);
}

void UnlockingMode::Revive_WatchVideo_No() {
  setShown(PermissionForAd, false);
  click();
  setShown(CheckInternet, false);
  setTimeScale(1);
}

// The reward is stored the moment it is granted: a quit or kill while the panel is up keeps it.
void UnlockingMode::RewardSuccessfull() {
  engine().prefs.setInt(keys::SpecialCarpet, 1);
  engine().prefs.save();
  setShown(PermissionForAd, false);
  setShown(youAreRewarded, true);
  setTimeScale(1);
}

void UnlockingMode::RewardFailed() {
  setShown(CheckInternet, true);
  setShown(PermissionForAd, false);
  // The check-internet panel pauses the game, and its OK button resumes it.
  setTimeScale(0);
}

void UnlockingMode::Ok_CheckInternet() {
  setShown(CheckInternet, false);
  click();
  setTimeScale(1);
}

void UnlockingMode::ok_RewardedPannel() {
  click();
  // The lock and button change only on this OK; until then the unlock is stored but the screen
  // still looks locked.
  setShown(youAreRewarded, false);
  setShown(Lock, false);
  if (eng::Button* button = ModeButton.get()) button->interactable = true;
  engine().prefs.setInt(keys::SpecialCarpet, 1);
}

void UnlockScene::onStart() {
  const int value = engine().prefs.getInt(keys::UnlockScene);
  // The threshold is inclusive: with `myUnlockInd` 3, a stored 3 opens the button and a stored 2
  // leaves it as the scene set it.
  if (value < myUnlockInd) return;
  engine().log.info(std::to_string(value));
  if (auto* button = object().get<eng::Button>()) button->interactable = true;
  if (eng::SceneObject* lock = object().child(0)) lock->setActive(false);
}

}  // namespace loom
