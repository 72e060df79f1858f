#pragma once
// The game's side of the daily-reward calendar: a claimed day's reward unit ("Carpet1" ...
// "Carpet8") opens one royal carpet through its preference key, and the play button leads to the
// royal grid. The first component made survives every scene load; a later copy removes itself,
// so that a claim is handled once however often the main menu is visited.
#include "core/game_session.h"
#include "platform/engine.h"

namespace loom {

class GameRewardScript : public eng::Component {
 public:
  // The GameRewardScript of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<GameRewardScript>& instance(eng::Engine& engine) { return game(engine).instance<GameRewardScript>(); }

  void onWake() override;
  void OnClaimPrizeDailyRewards(int day);
  void PlayFunction();
};

}  // namespace loom
