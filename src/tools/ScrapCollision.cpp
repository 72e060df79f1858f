/*
 * Uses AllWastedObj as the list of pieces still to pick: fading a piece shortens it, and its
 * length decides when a contact ends the stage.
 */
#include "tools/ScrapCollision.h"

#include <algorithm>

#include "tools/tool_kinds.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

namespace {
constexpr float kRateFactor = 0.5f;
constexpr float kFaded = 0.1f;
}  // namespace

void ScrapCollision::onContactStay(eng::BoxCollider2D& other) {
  const int level = tools::playedLevel(engine());
  if (!tool_levels::picksScrap(level)) return;
  const ToolKind& picker = tool_kinds::kScrap;
  if (!isKind(object(), picker) || other.object().tag != picker.surface) return;
  LevelContent* controller = levelContent(engine(), level);
  if (!controller) return;

  eng::SceneObject& waste = other.object();
  tools::fadeBy(waste, -engine().clock.deltaTime() * static_cast<float>(Speed) * kRateFactor);
  auto& wastes = controller->AllWastedObj;
  if (tools::spriteAlpha(waste) <= kFaded) {
    // A faded piece can be touched again after it was taken off; the search then finds nothing and
    // the list stays as it is.
    auto faded = std::find_if(wastes.begin(), wastes.end(), [&](const auto& w) { return w.get() == &waste; });
    if (faded != wastes.end()) wastes.erase(faded);
    return;
  }
  // With two pieces listed, fading the first to 0.1 leaves one; the next contact that leaves the
  // second above 0.1 hides it and ends the stage.
  if (wastes.size() > 1) return;
  for (const auto& w : wastes)
    if (w) w->setActive(false);
  tools::endStage(engine(), level, Operation::VacumeOut);
}

}  // namespace loom
