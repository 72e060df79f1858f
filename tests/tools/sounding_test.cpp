// Motion sounds: a tool sounds only while it moves under the finger; on the spray gun the same
// test runs the water jet and, on the later levels, the tilt.
#include "tool_scene.h"
#include "tools/SoundingWorkinfg.h"

namespace tooltest {
namespace {

class SoundingTest : public ToolScene {
 protected:
  eng::SceneObject& soundingTool(const std::string& name = "Tool") {
    eng::SceneObject& t = tool(name, {2, 1, 0});
    hum = &t.add<eng::AudioSource>();
    hum->clip = clip;
    hum->loop = true;
    t.add<loom::SoundingWorkinfg>().check = hum->ref<eng::AudioSource>();
    makeDraggable(t);
    step(10);  // resting a while, as a tool does before the player picks it up
    return t;
  }
  // Drags back and forth, right faster than left, for `frames` frames; calls `each` after every
  // frame.
  template <class F>
  void zigzag(int frames, F each) {
    for (int i = 0; i < frames; ++i) {
      const int leg = i % 40;
      x_ += (i / 40) % 2 == 0 ? 0.05f : -0.03f;
      moveTo({x_, 1});
      each(leg);
    }
  }
  void zigzag(int frames) {
    zigzag(frames, [](int) {});
  }

  eng::AudioSource* hum = nullptr;

 private:
  float x_ = 2;
};

TEST_F(SoundingTest, DraggingBackAndForthKeepsTheSoundRunning) {
  soundingTool();
  press({2, 1});
  zigzag(2);
  EXPECT_TRUE(hum->isPlaying());
  zigzag(160, [&](int) { EXPECT_TRUE(hum->isPlaying()); });
}

TEST_F(SoundingTest, HoldingStillSilencesAfterAboutATenthAndMovingRestartsIt) {
  soundingTool();
  press({2, 1});
  zigzag(20);
  step(4);
  EXPECT_TRUE(hum->isPlaying());
  step(4);
  EXPECT_FALSE(hum->isPlaying());
  step(30);
  EXPECT_FALSE(hum->isPlaying());
  zigzag(2);
  EXPECT_TRUE(hum->isPlaying());
}

// The scenes' tools bob while they rest and stop bobbing when picked up; their sound sits on a
// child. Neither the bob nor its stop is the player moving the tool.
TEST_F(SoundingTest, ABobbingToolPressedAndHeldStillStaysSilent) {
  eng::SceneObject& wiper = sprite("Wiper", {2, 1, 0});
  auto& bob = wiper.add<eng::IdleMotion>();
  bob.amplitude = 0.07f;
  bob.period = 1.6f;
  eng::SceneObject& soundObject = engine().create("WiperSound", &wiper);
  hum = &soundObject.add<eng::AudioSource>();
  hum->clip = clip;
  hum->loop = true;
  soundObject.add<loom::SoundingWorkinfg>().check = hum->ref<eng::AudioSource>();
  makeDraggable(wiper);
  step(20);  // mid-bob, where it moves fastest
  ASSERT_GT(std::abs(bob.applied()), 0.01f);
  press({2, 1});
  ASSERT_FALSE(bob.enabled()) << "picking the tool up stops its bob";
  for (int frame = 0; frame < 30; ++frame) {
    moveTo({2, 1});
    EXPECT_FALSE(hum->isPlaying()) << "frame " << frame;
  }
  zigzag(3);
  EXPECT_TRUE(hum->isPlaying());
}

TEST_F(SoundingTest, ReleaseSilencesAtOnceAndTheGlideHomeStaysSilent) {
  soundingTool();
  press({2, 1});
  moveTo({-4, -4});
  zigzag(10);
  ASSERT_TRUE(hum->isPlaying());
  release();
  EXPECT_FALSE(hum->isPlaying());
  for (int frame = 0; frame < 60; ++frame) {
    step();
    EXPECT_FALSE(hum->isPlaying());
  }
}

TEST_F(SoundingTest, AStoppedClockHoldsTheSound) {
  soundingTool();
  press({2, 1});
  zigzag(20);
  engine().clock.setTimeScale(0);
  step(60);
  EXPECT_TRUE(hum->isPlaying());
  engine().clock.setTimeScale(1);
  step(10);
  EXPECT_FALSE(hum->isPlaying());
}

TEST_F(SoundingTest, MovesUnderAHundredThousandthPerCheckCountAsRest) {
  eng::SceneObject& t = soundingTool();
  t.localPosition = {0, 0, 0};
  loom::DragObjects::instance(engine())->DownBool = true;  // held, as the drag keeps it
  auto creep = [&](float perFrame) {
    for (int frame = 0; frame < 30; ++frame) {
      t.localPosition.x += perFrame;
      step();
    }
  };
  creep(1e-6f);  // about 6e-6 per 0.1 s check
  EXPECT_FALSE(hum->isPlaying());
  creep(3e-6f);  // about 1.8e-5 per check
  EXPECT_TRUE(hum->isPlaying());
}

struct GunCase {
  int level;
  float tiltWhileMoving;
};

class SprayGunSoundingTest : public SoundingTest, public ::testing::WithParamInterface<GunCase> {};

TEST_P(SprayGunSoundingTest, TheGunSpraysWhileMovingAndStopsAtRest) {
  StubLevel& level = playLevel(GetParam().level);
  eng::SceneObject& gun = soundingTool("Nozzle");
  press({2, 1});
  zigzag(40);
  EXPECT_TRUE(level.WaterParticle->isPlaying());
  EXPECT_NEAR(gun.localEuler.z, GetParam().tiltWhileMoving, 1e-3f);
  step(8);
  EXPECT_FALSE(level.WaterParticle->isPlaying());
  runSeconds(0.6);
  EXPECT_NEAR(gun.localEuler.z, 0, 1e-3f);
  EXPECT_FALSE(level.WaterParticle->isPlaying());
  zigzag(40);
  EXPECT_TRUE(level.WaterParticle->isPlaying());
  EXPECT_NEAR(gun.localEuler.z, GetParam().tiltWhileMoving, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Levels, SprayGunSoundingTest, ::testing::Values(GunCase{14, 45}, GunCase{6, 0}));

}  // namespace
}  // namespace tooltest
