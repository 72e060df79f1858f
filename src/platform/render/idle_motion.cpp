/*
 * Adds a sine wave to an object's local position, rotation or scale as the difference from the
 * value applied last. `applied_` must therefore match what is on the target: updating replaces it,
 * disabling applies 0 to remove it, and the world-space helpers use it to subtract bobs.
 */
#include "platform/render/idle_motion.h"

#include <cmath>

#include "platform/engine.h"

namespace eng {

namespace {
constexpr float kTwoPi = 6.28318530718f;
// Keeps a pulse from scaling through zero, which could not be taken back.
constexpr float kMaxPulse = 0.9f;
}  // namespace

SceneObject* IdleMotion::targetObject() const {
  if (SceneObject* t = target.get()) return t;
  return targetGiven_ ? nullptr : &object();
}

void IdleMotion::onEnable() {
  phase_ = 0;
  applied_ = 0;
}

void IdleMotion::onUpdate() {
  if (period > 0) phase_ = std::fmod(phase_ + engine().clock.deltaTime() / period, 1.0f);
  apply(amplitude * std::sin(phase_ * kTwoPi));
}

void IdleMotion::onDisable() { apply(0); }

Vec3 IdleMotion::worldOffset() const {
  const SceneObject* t = targetObject();
  if (kind != Kind::Bob || !t || !t->alive()) return {};
  const Vec3 local = axis * applied_;
  if (const SceneObject* parent = t->parent()) {
    const Affine m = parent->localToWorld();
    // Only the matrix's linear part is used: an offset must be turned and scaled by the parent,
    // not translated.
    return {m.a * local.x + m.c * local.y, m.b * local.x + m.d * local.y, local.z};
  }
  return local;
}

Vec3 positionWithoutIdleMotion(const SceneObject& object) {
  Vec3 p = object.position();
  for (const IdleMotion* motion : object.engine().findComponents<IdleMotion>())
    for (const SceneObject* o = &object; o; o = o->parent())
      if (o == motion->movedObject()) {
        p = p - motion->worldOffset();
        break;
      }
  return p;
}

void IdleMotion::apply(float value) {
  // Remembers that a live target was seen, so `targetObject` returns nullptr after its destruction
  // instead of the component's own object.
  if (target) targetGiven_ = true;
  SceneObject* t = targetObject();
  if (!t || !t->alive()) return;
  switch (kind) {
    case Kind::Bob: t->localPosition = t->localPosition + axis * (value - applied_); break;
    case Kind::Sway: t->localEuler.z += value - applied_; break;
    case Kind::Pulse: {
      // Scale changes by a ratio: going from 0.05 to -0.05 multiplies it by 0.95 / 1.05. The limit
      // keeps the divisor at 0.1 or more.
      const float limit = std::min(std::fabs(amplitude), kMaxPulse);
      const float now = 1 + std::clamp(value, -limit, limit);
      const float before = 1 + std::clamp(applied_, -limit, limit);
      t->localScale = t->localScale * (now / before);
      break;
    }
  }
  applied_ = value;
}

}  // namespace eng
