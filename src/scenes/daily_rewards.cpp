#include "scenes/daily_rewards.h"

#include "frontend/GameRewardScript.h"
#include "platform/packages/reward_calendar.h"
#include "scenes/menu_kit.h"
#include "scenes/package_skin.h"

namespace loom {

namespace {

// The royal level each day's reward opens, day 1 first.
constexpr int kLevelOpenedByDay[] = {12, 13, 19, 15, 16, 17, 18, 14};

}  // namespace

eng::SceneObject& dailyRewardWindow(eng::Engine& engine) {
  dressPackageDialogs();
  engine.create("GameRewardScript").add<GameRewardScript>();  // a later copy removes itself
  eng::RewardCalendar& calendar = eng::RewardCalendar::of(engine);
  if (calendar.rewards.empty()) {
    const menukit::HiddenAtStart hidden;  // the carpets show when the calendar opens
    for (int day = 1; day <= 8; ++day) {
      const int level = kLevelOpenedByDay[day - 1];
      calendar.rewards.push_back({"Carpet" + std::to_string(day), "Level " + std::to_string(level),
                                  menukit::carpetPicture(level, 170, 240)});
    }
    calendar.subscribeClaim([&engine](int day) { GameRewardScript::instance(engine).call(&GameRewardScript::OnClaimPrizeDailyRewards, day); });
    calendar.playAction = [&engine] { GameRewardScript::instance(engine).call(&GameRewardScript::PlayFunction); };
  }
  return calendar.window();
}

}  // namespace loom
