/*
 * Runs tweens over object transforms and image fills. The factory methods only record the target
 * and the goal; advance() does the rest each frame, reading the start value through begin(),
 * setting the eased value through applyAt() and calling the completion. Killing or finishing a
 * tween just sets a flag, and the sweep at the end of advance() is the one place where tweens are
 * removed.
 */
#include "platform/tween/tween.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/object.h"
#include "platform/trace.h"
#include "platform/ui/ui.h"

namespace eng {

const char* tweenKindName(TweenKind kind) {
  switch (kind) {
    case TweenKind::Move: return "move";
    case TweenKind::Scale: return "scale";
    case TweenKind::Rotate: return "rotate";
    case TweenKind::Jump: return "jump";
    case TweenKind::Fill: return "fill";
  }
  return "move";
}

namespace {
// NaN, infinite and negative durations become 0, which makes the tween due at its birth time.
double sanitizeDuration(double d) { return std::isfinite(d) && d > 0 ? d : 0.0; }

// The result lies above -180 and up to 180: from 350 to 10 the difference is -340, which becomes
// 20.
float shortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

// Each tween has its own heap allocation, so the returned reference survives growth of the vector.
// It ends when advance() removes the tween.
Tween& TweenSystem::add(TweenKind kind, SceneObject* object, double duration) {
  auto t = std::make_unique<Tween>();
  t->kind_ = kind;
  if (object) t->object_ = object->ref();
  t->duration_ = sanitizeDuration(duration);
  t->bornFrame_ = clock_.frame();
  t->bornTime_ = clock_.time();
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

Tween& TweenSystem::moveLocal(SceneObject& target, Vec3 to, double duration) {
  Tween& t = add(TweenKind::Move, &target, duration);
  t.to_ = to;
  return t;
}

Tween& TweenSystem::scale(SceneObject& target, Vec3 to, double duration) {
  Tween& t = add(TweenKind::Scale, &target, duration);
  t.to_ = to;
  return t;
}

Tween& TweenSystem::rotate(SceneObject& target, Vec3 eulerDegrees, double duration) {
  Tween& t = add(TweenKind::Rotate, &target, duration);
  t.to_ = eulerDegrees;
  return t;
}

Tween& TweenSystem::jumpLocal(SceneObject& target, Vec3 to, float height, int jumps, double duration) {
  Tween& t = add(TweenKind::Jump, &target, duration);
  t.to_ = to;
  t.jumpHeight_ = height;
  t.jumps_ = jumps < 1 ? 1 : jumps;
  return t;
}

Tween& TweenSystem::fill(Image& target, float to, double duration) {
  Tween& t = add(TweenKind::Fill, &target.object(), duration);
  t.image_ = target.ref<Image>();
  t.toFill_ = to;
  return t;
}

void TweenSystem::killTweensOf(const SceneObject& target) {
  // Only marks, because a completion may call this while advance() is walking the vector.
  for (auto& t : tweens_)
    if (t->object_.get() == &target) t->killed_ = true;
}

void TweenSystem::begin(Tween& t) {
  t.begun_ = true;
  SceneObject& o = *t.object_;
  nlohmann::json to;
  switch (t.kind_) {
    case TweenKind::Move:
    case TweenKind::Jump: t.from_ = o.localPosition; break;
    case TweenKind::Scale: t.from_ = o.localScale; break;
    case TweenKind::Rotate:
      t.from_ = o.localEuler;
      // Rewrites the goal as start plus shortest turn, so a plain lerp goes the right way. From
      // 350 to 10 it becomes 370, and that is the angle the object ends with and the trace shows.
      t.to_ = {t.from_.x + shortestDelta(t.from_.x, t.to_.x), t.from_.y + shortestDelta(t.from_.y, t.to_.y),
               t.from_.z + shortestDelta(t.from_.z, t.to_.z)};
      break;
    case TweenKind::Fill: t.fromFill_ = t.image_->fillAmount; break;
  }
  if (t.kind_ == TweenKind::Fill) to = t.toFill_;
  else to = {t.to_.x, t.to_.y, t.to_.z};
  trace_.record("tween", {{"object", o.name}, {"kind", tweenKindName(t.kind_)}, {"to", to},
                          {"duration", t.duration_}, {"ease", easeName(t.ease_)}});
}

void TweenSystem::applyAt(Tween& t, float progress) {
  SceneObject& o = *t.object_;
  const float e = evaluate(t.ease_, progress);
  switch (t.kind_) {
    case TweenKind::Move: o.localPosition = lerp(t.from_, t.to_, e); break;
    case TweenKind::Scale: o.localScale = lerp(t.from_, t.to_, e); break;
    case TweenKind::Rotate: o.localEuler = lerp(t.from_, t.to_, e); break;
    case TweenKind::Jump: {
      Vec3 p = lerp(t.from_, t.to_, e);
      // The hops follow linear progress while the path follows the eased value. With 2 jumps,
      // progress 0.25 gives phase 0.5, the top of the first hop, and 0.75 gives 1.5, cut to 0.5,
      // the top of the second.
      float phase = progress * t.jumps_;
      phase -= std::floor(phase);
      if (progress < 1) p.y += t.jumpHeight_ * std::sin(phase * 3.14159265f);
      o.localPosition = p;
      break;
    }
    case TweenKind::Fill: t.image_->fillAmount = lerp(t.fromFill_, t.toFill_, e); break;
  }
}

void TweenSystem::advance() {
  const double now = clock_.time();
  const bool clockRuns = clock_.timeScale() > 0 && clock_.deltaTime() > 0;
  const std::size_t count = tweens_.size();  // tweens started by completions wait for the next frame
  // Goes by index because a completion may add tweens and make the vector reallocate; the
  // reference t stays good, as the tween itself does not move.
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.killed_ || t.finished_) continue;
    // A fill needs both its object and its image, since begin() and applyAt() dereference both.
    bool targetGone = !t.object_ || (t.kind_ == TweenKind::Fill && !t.image_);
    if (targetGone) {
      t.killed_ = true;
      continue;
    }
    if (!clockRuns) continue;  // a stopped clock freezes every tween
    if (!t.begun_) begin(t);
    // Comes after begin(), so the start value can be read in the birth frame while the first
    // change waits for a later one.
    if (clock_.frame() <= t.bornFrame_) continue;
    const double elapsed = now - t.bornTime_;
    const bool done = Clock::reached(now, t.bornTime_ + t.duration_);
    // Progress counts from birth, not from the first step: born at 2.0 with duration 0.5, a tween
    // at 2.125 stands at 0.25. A due tween gets exactly 1, which also avoids dividing by a zero
    // duration.
    applyAt(t, done ? 1.0f : static_cast<float>(elapsed / t.duration_));
    if (done) {
      t.finished_ = true;
      // Recorded before the completion runs, since the callback might destroy the object whose
      // name is read here.
      trace_.record("tween_done", {{"object", t.object_->name}, {"kind", tweenKindName(t.kind_)}});
      if (t.onComplete_) {
        auto fn = std::move(t.onComplete_);
        fn();
      }
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished_ || t->killed_; });
}

}  // namespace eng
