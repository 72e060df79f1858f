#pragma once
// Tweens: local move, scale, rotate (shortest way), local jump and image fill. A tween starts
// from the current value on its first step, runs on the scaled clock, calls its completion
// callback once, and dies silently when its target goes away. Its progress is the scaled time
// since it was made, so a tween of n frames' length ends on the n-th frame after it was made
// (the clock's rule for "due"), and a tween made by another's completion starts exactly where
// the first one ended.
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
  double duration_ = 0;
  double bornTime_ = 0;  // scaled clock time when it was made
  Ease ease_ = kDefaultEase;
  long bornFrame_ = 0;
  bool begun_ = false, finished_ = false, killed_ = false;
  std::function<void()> onComplete_;
};

class TweenSystem {
 public:
  TweenSystem(Trace& trace, const Clock& clock) : trace_(trace), clock_(clock) {}
  Tween& moveLocal(SceneObject& target, Vec3 to, double duration);
  Tween& scale(SceneObject& target, Vec3 to, double duration);
  Tween& rotate(SceneObject& target, Vec3 eulerDegrees, double duration);
  Tween& jumpLocal(SceneObject& target, Vec3 to, float height, int jumps, double duration);
  Tween& fill(Image& target, float to, double duration);
  // Kills every tween of `target` without calling completions.
  void killTweensOf(const SceneObject& target);
  // Engine use: brings every tween up to the scaled clock's time.
  void advance();
  std::size_t running() const { return tweens_.size(); }

 private:
  Tween& add(TweenKind kind, SceneObject* object, double duration);
  void begin(Tween& t);
  void applyAt(Tween& t, float eased);
  Trace& trace_;
  const Clock& clock_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace eng
