#include "tools/scrap_grip.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "tools/tool_kinds.h"
#include "tools/tool_support.h"

namespace loom {

namespace {
// The scrap handler counts a piece this faint as picked up.
constexpr float kFaded = 0.1f;
constexpr float kLiftSeconds = 0.12f;
constexpr float kHeldScale = 0.8f;
// The picker's own point (its pivot) is between its jaws; a held piece sits just above it.
constexpr eng::Vec3 kInJaws{0, 0.12f, 0};
}  // namespace

void ScrapGrip::onContactBegin(eng::BoxCollider2D& other) {
  eng::SceneObject& piece = other.object();
  if (piece.tag != tool_kinds::kScrap.surface || piece.parent() == &object() || tools::spriteAlpha(piece) <= kFaded) return;
  lift(piece);
}

void ScrapGrip::lift(eng::SceneObject& piece) {
  if (eng::ParticleSystem* dust = puff.get()) {
    dust->object().setPosition(piece.position());
    dust->play();
  }
  if (SoundManager* sounds = SoundManager::instance(engine()).get()) sounds->PlayEffect(pickupSound);
  piece.setParent(&object(), true);
  engine().tweens.moveLocal(piece, kInJaws, kLiftSeconds);
  engine().tweens.scale(piece, piece.localScale * kHeldScale, kLiftSeconds);
  // Held pieces draw over the jaws, whatever layer the picker is on.
  const auto* picker = object().get<eng::SpriteRenderer>();
  if (auto* look = piece.get<eng::SpriteRenderer>(); look && picker) {
    look->sortingLayer = picker->sortingLayer;
    look->sortingOrder = std::max(picker->sortingOrder, look->sortingOrder) + 1;
  }
  held_.push_back(piece.ref());
  showGrip(true);
}

void ScrapGrip::onUpdate() {
  for (const auto& held : held_)
    if (held && tools::spriteAlpha(*held) <= kFaded) held->setActive(false);
  std::erase_if(held_, [](const auto& held) { return !held || !held->activeSelf(); });
  if (held_.empty()) showGrip(false);
}

void ScrapGrip::showGrip(bool gripping) {
  if (auto* look = object().get<eng::SpriteRenderer>()) look->sprite = gripping ? grippingLook : openLook;
}

}  // namespace loom
