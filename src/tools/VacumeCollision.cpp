/*
 * Shrinks waste on first contact, counts it where the level has a quota, and ends the stage
 * through a delayed call.
 */
#include "tools/VacumeCollision.h"

#include "tools/tool_kinds.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

namespace {
constexpr float kShrinkSeconds = 0.3f;
constexpr float kStageEndDelay = 0.3f;
}  // namespace

void VacumeCollision::onContactBegin(eng::BoxCollider2D& other) {
  const ToolKind& vacuum = tool_kinds::kVacuum;
  if (!isKind(object(), vacuum)) return;
  eng::SceneObject& waste = other.object();
  if (waste.tag != vacuum.surface) return;
  // Removed at once, so a piece that is still shrinking cannot begin another contact and be
  // counted twice.
  waste.remove<eng::BoxCollider2D>();
  engine().tweens.scale(waste, {0, 0, 0}, kShrinkSeconds).ease(eng::Ease::InElastic);

  const int quota = tool_levels::wasteQuota(tools::playedLevel(engine()));
  // Waste still shrinks on a level without a quota; it just is not counted.
  if (quota == 0) return;
  LevelContent* controller = tools::playedContent(engine());
  if (!controller) return;
  controller->AllWastedObj.push_back(waste.ref());
  // Equality schedules the call on the piece that meets the quota and not on later ones. The delay
  // matches the shrink time, so that piece has gone before the stage ends.
  if (static_cast<int>(controller->AllWastedObj.size()) == quota) invoke("Call", kStageEndDelay, [this] { Call(); });
}

void VacumeCollision::Call() {
  // The level is read again because it may have changed during the delay.
  const int level = tools::playedLevel(engine());
  if (tool_levels::wasteQuota(level) != 0) tools::endStage(engine(), level, Operation::VacumeOut);
}

}  // namespace loom
