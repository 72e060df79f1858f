// The skip-level offer of every level: the skip button pauses the level and asks whether to watch
// a rewarded video; a watched video stores the level as done at once (normal carpets) and shows
// the reward panel, whose OK writes the same keys again and leaves through Forward like a
// completed level. Without a connection, or
// when a video fails to load, the check-internet panel shows and pauses the level.
#include "ads/AdsNetwork.h"
#include "core/game_session.h"
#include "core/SoundManager.h"
#include "level/StageChainController.h"

namespace loom {

namespace {

void setShown(const LevelController::ObjectRef& panel, bool shown) {
  if (eng::SceneObject* o = panel.get()) o->setActive(shown);
}

}  // namespace

void StageChainController::offerClick() {
  if (!row_->skipOfferClicks) return;
  if (SoundManager* sounds = SoundManager::instance(engine()).get()) sounds->PlayEffect(sounds->NormalButtonSound);
}

void StageChainController::setSettingsUsable(bool usable) {
  if (eng::Button* button = SettingBtn.get()) button->interactable = usable;
}

void StageChainController::WatchVideo() {
  offerClick();
  setSettingsUsable(false);
  setShown(PermissionForAd, true);
  engine().clock.setTimeScale(0);
}

void StageChainController::WatchVideo_yes() {
  offerClick();
  if (engine().device.internetReachable()) {
    AdsNetwork::instance(engine()).call(&AdsNetwork::ShowRewardedAd);
    return;
  }
  setShown(CheckInternet, true);
  setShown(PermissionForAd, false);
}

void StageChainController::WatchVideo_No() {
  offerClick();
  setSettingsUsable(true);
  setShown(PermissionForAd, false);
  setShown(CheckInternet, false);
  engine().clock.setTimeScale(1);
  game(engine()).manager.ForUI = false;
}

void StageChainController::RewardSuccessfull() {
  storeForwardKeys();
  setShown(PermissionForAd, false);
  setShown(youAreRewarded, true);
  engine().clock.setTimeScale(1);
}

void StageChainController::RewardFailed() {
  if (row_->failureFreesSettings) setSettingsUsable(true);
  setShown(CheckInternet, true);
  engine().clock.setTimeScale(0);
}

void StageChainController::Ok_CheckInternet() {
  offerClick();
  setSettingsUsable(true);
  setShown(CheckInternet, false);
  engine().clock.setTimeScale(1);
  game(engine()).manager.ForUI = false;
}

void StageChainController::ok_RewardedPannel() {
  offerClick();
  setSettingsUsable(true);
  writeForwardKeys();
  setShown(youAreRewarded, false);
  startRoutine(Forward());
}

}  // namespace loom
