// The idle motion: a wave on top of whatever else moves the target, taken back exactly when
// switched off.
#include "platform/render/idle_motion.h"

#include <cmath>

#include "support/harness.h"

namespace {

using eng::IdleMotion;
using eng::Vec3;

// Checks a periodic offset that is laid over an object's position, scale or rotation without
// owning it. Each test attaches a motion with a one-second period, runs frames of 1/60 s and
// compares the transform with what it would be without the wave. Other changes, such as a drag or
// a tween, happen in between and must survive, and switching the motion off must remove just the
// part it added.
class IdleMotionTest : public Harness {
 protected:
  // Without `target` the motion acts on the object that carries it. Amplitude is a distance for a
  // bob, a share of the scale for a pulse and degrees for a sway.
  IdleMotion& motion(IdleMotion::Kind kind, eng::SceneObject& on, eng::SceneObject* target = nullptr) {
    auto& m = on.add<IdleMotion>();
    m.kind = kind;
    m.amplitude = 0.2f;
    m.period = 1;
    if (target) m.target = target->ref();
    return m;
  }
};

TEST_F(IdleMotionTest, ABobMovesTheLookChildAndSwitchingOffPutsItBack) {
  eng::SceneObject& toolObject = engine().create("tool");
  eng::SceneObject& look = engine().create("look", &toolObject);
  look.localPosition = {0.5f, 0, 0};
  IdleMotion& m = motion(IdleMotion::Kind::Bob, toolObject, &look);
  step(15);  // a quarter of the cycle: the top of the bob
  EXPECT_NEAR(look.localPosition.y, 0.2f, 1e-3f);
  EXPECT_EQ(toolObject.localPosition, Vec3(0, 0, 0));
  // No frame runs between this and the checks, so the offset has to be taken off in the call
  // itself.
  m.setEnabled(false);
  EXPECT_NEAR(look.localPosition.y, 0, 1e-6f);
  EXPECT_FLOAT_EQ(look.localPosition.x, 0.5f);
}

TEST_F(IdleMotionTest, ABobWhoseLookChildIsDestroyedLeavesTheToolAlone) {
  eng::SceneObject& toolObject = engine().create("tool");
  toolObject.localPosition = {2, 1, 0};
  eng::SceneObject& look = engine().create("look", &toolObject);
  IdleMotion& m = motion(IdleMotion::Kind::Bob, toolObject, &look);
  step(10);
  // The target disappears in mid-wave. The motion must not fall back to its own object, neither in
  // the following frames nor when switched off.
  engine().destroy(look);
  step(20);
  m.setEnabled(false);
  EXPECT_EQ(toolObject.localPosition, Vec3(2, 1, 0));
}

TEST_F(IdleMotionTest, ABobOnTheObjectItselfAddsToADragInsteadOfUndoingIt) {
  eng::SceneObject& toolObject = engine().create("tool");
  IdleMotion& m = motion(IdleMotion::Kind::Bob, toolObject);
  // After 7 of 60 frames the wave stands at about 0.13. The new y of 4 is then taken to include
  // that offset, so the base becomes about 3.87. The lowest point is near 3.67, inside the 0.4
  // limit, and switching off leaves 3.87, inside 0.2.
  step(7);
  toolObject.localPosition = {3, 4, 0};  // dragged somewhere
  for (int frame = 0; frame < 30; ++frame) {
    step();
    EXPECT_FLOAT_EQ(toolObject.localPosition.x, 3);
    EXPECT_LT(std::abs(toolObject.localPosition.y - 4), 0.4f);
  }
  m.setEnabled(false);
  EXPECT_LT(std::abs(toolObject.localPosition.y - 4), 0.2f);
}

TEST_F(IdleMotionTest, APulseComposesWithAScaleTweenToZero) {
  eng::SceneObject& piece = engine().create("piece");
  motion(IdleMotion::Kind::Pulse, piece);
  step(10);
  EXPECT_GT(piece.localScale.x, 1.0f);
  // The pulse has to multiply the scale: any factor times 0 is 0, while an added wave would leave
  // the piece flickering around zero.
  engine().tweens.scale(piece, {0, 0, 0}, 0.3f);
  runSeconds(0.5);
  EXPECT_FLOAT_EQ(piece.localScale.x, 0);
}

TEST_F(IdleMotionTest, APulseSwitchedOffRestoresTheScaleItWasGiven) {
  eng::SceneObject& look = engine().create("look");
  look.localScale = {2, 2, 1};
  IdleMotion& m = motion(IdleMotion::Kind::Pulse, look);
  // Frame 37 falls at no special point of the cycle, so a real factor must be divided out again.
  // The second round shows that repeated switching does not build up an error.
  step(37);
  m.setEnabled(false);
  EXPECT_NEAR(look.localScale.x, 2, 1e-5f);
  m.setEnabled(true);
  step(20);
  m.setEnabled(false);
  EXPECT_NEAR(look.localScale.y, 2, 1e-5f);
}

TEST_F(IdleMotionTest, ASwayTurnsAndHoldsWhileTheClockIsStopped) {
  eng::SceneObject& look = engine().create("look");
  IdleMotion& m = motion(IdleMotion::Kind::Sway, look);
  m.amplitude = 10;
  step(15);
  EXPECT_NEAR(look.localEuler.z, 10, 0.05f);
  // With time stopped the sway keeps its angle at the peak; it neither runs on nor drops back to
  // 0.
  engine().clock.setTimeScale(0);
  step(20);
  EXPECT_NEAR(look.localEuler.z, 10, 0.05f);
}

}  // namespace
