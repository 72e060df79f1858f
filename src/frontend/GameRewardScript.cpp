/*
 * Turns a claimed calendar day into a stored preference, using one component that lives through
 * scene loads. The day yields a reward unit, the table maps that unit to a key and value, and the
 * preferences are saved in the same call. The play button is independent of claims: it sounds,
 * waits and hands over to the loading screen.
 */
#include "frontend/GameRewardScript.h"

#include "core/SoundManager.h"
#include "core/scene_names.h"
#include "frontend/LoadingMenu.h"
#include "platform/packages/reward_calendar.h"

namespace loom {

namespace {

struct Claim {
  const char* unit;
  const char* key;
  int value;
};
// "Carpet8" opens level 14 through "Level19"; "Level18" is written by nobody.
constexpr Claim kClaims[] = {{"Carpet1", "Level11", 11}, {"Carpet2", "Level12", 12}, {"Carpet3", "Level13", 13},
                             {"Carpet4", "Level14", 14}, {"Carpet5", "Level15", 15}, {"Carpet6", "Level16", 16},
                             {"Carpet7", "Level17", 17}, {"Carpet8", "Level19", 19}};

constexpr float kPlayDelay = 0.5f;

}  // namespace

void GameRewardScript::onWake() {
  // A copy leaves before it can write the slot, so the slot keeps pointing at the first component.
  if (instance(engine())) {
    engine().destroy(object());
    return;
  }
  instance(engine()) = ref<GameRewardScript>();
  engine().keepAcrossLoads(object());
}

void GameRewardScript::OnClaimPrizeDailyRewards(int day) {
  engine().log.info("Claim");
  const eng::CalendarReward* reward = eng::RewardCalendar::of(engine()).reward(day);
  if (SoundManager* sounds = SoundManager::instance(engine()).get()) sounds->PlayEffect(sounds->NormalButtonSound);
  // A day without a reward, or a unit outside the table, writes no key; "Carpet3" writes 13 under
  // "Level13".
  if (reward)
    for (const Claim& c : kClaims)
      if (reward->unit == c.unit) {
        engine().prefs.setInt(c.key, c.value);
        break;
      }
  engine().prefs.save();
}

void GameRewardScript::PlayFunction() {
  if (SoundManager* sounds = SoundManager::instance(engine()).get()) sounds->PlayEffect(sounds->PlayButtonSound);
  invoke("PlayFunction", kPlayDelay, [this] { LoadingMenu::goTo(engine(), scenes::RoyalGrid); });
}

}  // namespace loom
