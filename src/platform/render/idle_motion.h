#pragma once
// A looping idle animation: a gentle bob, pulse or sway of a target object (a child that holds
// an object's look, or the object itself). Enabling and disabling the component switches the
// animation on and off.
//
// The motion is applied as a change on top of whatever else moves the target: each frame the
// previous frame's offset is taken back and the new one put on, so a drag, a tween or a parent
// moving the object at the same time keeps working. Disabling takes the last offset back, which
// leaves the target exactly as the rest of the game has set it.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace eng {

class SceneObject;

class IdleMotion : public Component {
 public:
  enum class Kind {
    Bob,    // local position moves along `axis` by up to `amplitude` world units
    Pulse,  // local scale grows and shrinks by up to `amplitude` (0.05 = 5 %)
    Sway,   // local rotation turns by up to `amplitude` degrees
  };
  Kind kind = Kind::Bob;
  float amplitude = 0.08f;
  float period = 1.2f;  // seconds of scaled time for one full cycle
  Vec3 axis{0, 1, 0};
  // The object that moves; when never set, the component's own object. A target that has
  // been destroyed moves nothing (the wave never falls back onto the component's object).
  Ref<SceneObject> target;

  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

  // The wave's current value, -amplitude..amplitude, as it sits on the target.
  float applied() const { return applied_; }
  // How far the bob has moved the target, in world units (zero for a pulse or a sway).
  Vec3 worldOffset() const;
  // The object the wave moves; nullptr once a given target has been destroyed.
  const SceneObject* movedObject() const { return targetObject(); }

 private:
  // nullptr once a given target has been destroyed.
  SceneObject* targetObject() const;
  // Puts `value` of the wave on the target in place of the value applied before.
  void apply(float value);

  float phase_ = 0;    // 0..1 through the cycle
  float applied_ = 0;  // the value of the wave currently on the target
  bool targetGiven_ = false;  // the wave has been applied to `target` rather than to its own object
};

// The world position of `object` without the bobs that move it or any object above it: what a
// motion check compares, so that a tool bobbing at rest, or its bob stopping when it is
// picked up, does not count as the player moving it.
Vec3 positionWithoutIdleMotion(const SceneObject& object);

}  // namespace eng
