/*
 * Lowers the touched patch's alpha on each contact callback and ties the dust particles to the
 * contact, starting them here and stopping them when it ends.
 */
#include "tools/DustCollision.h"

#include "tools/tool_kinds.h"
#include "tools/tool_support.h"

namespace loom {

namespace {
constexpr int kDustBrushLevel = 1;
constexpr float kRateFactor = 0.1f;
constexpr float kAlmostGone = 0.1f;
}  // namespace

void DustCollision::onContactStay(eng::BoxCollider2D& other) {
  const ToolKind& brush = tool_kinds::kDustBrush;
  if (!isKind(object(), brush) || other.object().tag != brush.surface) return;
  LevelContent* controller = levelContent(engine(), kDustBrushLevel);
  if (!controller) return;
  // Contact callbacks repeat while the brush touches, so the test avoids calling play on puffs
  // that are already running.
  if (eng::ParticleSystem* dust = controller->DustParticle.get(); dust && !dust->isPlaying()) dust->play();
  eng::SceneObject& patch = other.object();
  tools::fadeBy(patch, -engine().clock.deltaTime() * static_cast<float>(Speed) * kRateFactor);
  if (tools::spriteAlpha(patch) < kAlmostGone) tools::endStage(engine(), kDustBrushLevel, Operation::BrushOut);
}

// Not filtered by kind or tag, so the end of one contact stops the puffs even if another patch is
// still touched; the next stay callback on that patch starts them again.
void DustCollision::onContactEnd(eng::BoxCollider2D&) {
  if (LevelContent* controller = levelContent(engine(), kDustBrushLevel)) tools::stop(controller->DustParticle);
}

}  // namespace loom
