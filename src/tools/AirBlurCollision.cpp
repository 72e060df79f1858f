/*
 * Raises the alpha of the surface under the blower a little on each contact callback, and ends the
 * stage from the same callback once that one sprite is shown.
 */
#include "tools/AirBlurCollision.h"

#include "tools/tool_kinds.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

namespace {
constexpr float kRateFactor = 0.1f;
constexpr float kFullyShown = 0.99f;
}  // namespace

void AirBlurCollision::onContactStay(eng::BoxCollider2D& other) {
  const ToolKind& blower = tool_kinds::kBlower;
  if (!isKind(object(), blower) || other.object().tag != blower.surface) return;
  eng::SceneObject& clean = other.object();
  // With Speed 5 and a 0.02 s frame the step is 0.02 x 5 x 0.1 = 0.01.
  tools::fadeBy(clean, engine().clock.deltaTime() * static_cast<float>(Speed) * kRateFactor);
  if (tools::spriteAlpha(clean) < kFullyShown) return;
  const int level = tools::playedLevel(engine());
  // Tested after the fade, so surfaces still brighten on levels where the blower ends nothing.
  if (!tool_levels::blowerEndsStage(level)) return;
  tools::endStage(engine(), level, Operation::BlurOut);
}

}  // namespace loom
