#pragma once
// The special-mode unlock on the mode selection: a permission panel asks whether to watch a
// rewarded video, the ads wrapper plays it, the unlock is stored ("SpecialCarpet" := 1, saved at
// once) as the reward is granted, a rewarded panel confirms, and its OK removes the lock from the
// screen and writes the key again. Without a connection, or when a video cannot be loaded,
// the check-internet panel shows. The permission and check-internet panels pause the game.
#include "core/game_session.h"
#include "platform/engine.h"

namespace loom {

class UnlockingMode : public eng::Component {
 public:
  // The UnlockingMode of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<UnlockingMode>& instance(eng::Engine& engine) { return game(engine).instance<UnlockingMode>(); }

  eng::Ref<eng::SceneObject> PermissionForAd;
  eng::Ref<eng::SceneObject> CheckInternet;
  eng::Ref<eng::SceneObject> youAreRewarded;
  eng::Ref<eng::SceneObject> Lock;
  eng::Ref<eng::Button> ModeButton;

  void onStart() override;

  void WatchVideo();
  void Revive_WatchVideo_yes();
  void Revive_WatchVideo_No();
  void RewardSuccessfull();
  void RewardFailed();
  void Ok_CheckInternet();
  void ok_RewardedPannel();

 private:
  void click();
  void setTimeScale(float scale);
};

// A button that opens when the preference "UnlockScene" is at least `myUnlockInd`: the button
// on its object becomes interactable and the object's first child (its lock mark) is hidden.
class UnlockScene : public eng::Component {
 public:
  int myUnlockInd = 0;
  void onStart() override;
};

}  // namespace loom
