/*
 * Each frame compares the mark with the reward calendar and switches it only when the two differ.
 */
#include "frontend/claim_badge.h"

#include "platform/packages/reward_calendar.h"

namespace loom {

void ClaimBadge::onUpdate() {
  eng::SceneObject* shown = mark.get();
  if (!shown) return;
  const bool ready = eng::RewardCalendar::of(engine()).canClaim();
  if (shown->activeSelf() != ready) shown->setActive(ready);
}

}  // namespace loom
