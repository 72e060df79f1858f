#pragma once
// Tweens: local move, scale, rotate (shortest way), local jump and image fill. A tween starts
// from the current value on its first step, runs on the scaled clock, calls its completion
// callback once, and dies silently when its target goes away.
#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/tween/easing.h"

namespace eng {

class SceneObject;
class Image;
class Trace;
class Clock;

enum class TweenKind { Move, Scale, Rotate, Jump, Fill };
const char* tweenKindName(TweenKind kind);

class Tween {
 public:
  // Fluent settings, valid until the tween's first step.
  Tween& ease(Ease e) { ease_ = e; return *this; }
  Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  void kill() { killed_ = true; }
  bool finished() const { return finished_ || killed_; }

 private:
  friend class TweenSystem;
  TweenKind kind_ = TweenKind::Move;
  Ref<SceneObject> object_;
  Ref<Image> image_;
  Vec3 from_, to_;
  float fromFill_ = 0, toFill_ = 0;
  float jumpHeight_ = 0;
  int jumps_ = 1;
  float duration_ = 0, elapsed_ = 0;
  Ease ease_ = kDefaultEase;
  long bornFrame_ = 0;
  bool begun_ = false, finished_ = false, killed_ = false;
  std::function<void()> onComplete_;
};

class TweenSystem {
 public:
  TweenSystem(Trace& trace, const Clock& clock) : trace_(trace), clock_(clock) {}
  Tween& moveLocal(SceneObject& target, Vec3 to, float duration);
  Tween& scale(SceneObject& target, Vec3 to, float duration);
  Tween& rotate(SceneObject& target, Vec3 eulerDegrees, float duration);
  Tween& jumpLocal(SceneObject& target, Vec3 to, float height, int jumps, float duration);
  Tween& fill(Image& target, float to, float duration);
  // Kills every tween of `target` without calling completions.
  void killTweensOf(const SceneObject& target);
  // Engine use: advance every tween by `dt` seconds of scaled time.
  void advance(float dt);
  std::size_t running() const { return tweens_.size(); }

 private:
  Tween& add(TweenKind kind, SceneObject* object, float duration);
  void begin(Tween& t);
  void applyAt(Tween& t, float eased);
  Trace& trace_;
  const Clock& clock_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace eng
