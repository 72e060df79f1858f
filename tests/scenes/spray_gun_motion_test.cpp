// The spray gun of the level scenes follows the tool motion rule: it sprays only while it moves
// under the finger, and on the royal and special carpets it is tilted only then. Held still, it
// stops spraying about 0.1 s later and turns back upright; moved again, it sprays and tilts again.
#include <gtest/gtest.h>

#include "autoplay/bot.h"
#include "scenes/level_scene_fixture.h"
#include "tools/DragObjects.h"

namespace {

struct GunLevel {
  int level;
  float tiltWhileMoving;
};

class SprayGunMotion : public LevelSceneHarness {
 protected:
  // Back and forth by a little under the finger for `frames` frames, starting at `at`.
  void wiggle(eng::Vec2 at, int frames) {
    for (int i = 0; i < frames; ++i) moveTo({at.x + (i % 20 < 10 ? 0.05f : -0.05f) * static_cast<float>(i % 10), at.y});
  }
};

TEST_F(SprayGunMotion, TheGunSpraysAndTiltsWhileItMovesAndRightsItselfAtRest) {
  for (GunLevel k : {GunLevel{6, 0}, GunLevel{14, 45}, GunLevel{20, 45}}) {
    SCOPED_TRACE("level " + std::to_string(k.level));
    loom::StageChainController* c = open(k.level);
    ASSERT_NE(c, nullptr);
    // The bot plays up to the spray stage; from there the test's hand holds the gun.
    loom::autoplay::Bot bot(engine());
    auto sprayStage = [&] {
      const loom::DragObjects* drag = loom::DragObjects::instance(engine()).get();
      return drag && &drag->object() == c->Watersapray.get() && !drag->mainCheck;
    };
    ASSERT_TRUE(runUntil([&] { bot.feed(backend_.next); return sprayStage(); }, 120)) << "the spray stage never began";
    release();
    runSeconds(1);  // the gun is back home
    eng::SceneObject& gun = *c->Watersapray;
    eng::ParticleSystem& jet = *c->WaterParticle;
    eng::SceneObject& spraying = *find("SprayingLook");
    const eng::Vec2 grip = gun.position().xy();
    press(grip);
    wiggle(grip, 45);
    EXPECT_TRUE(jet.isPlaying());
    EXPECT_NEAR(gun.localEuler.z, k.tiltWhileMoving, 1e-3f);
    EXPECT_EQ(spraying.activeSelf(), k.tiltWhileMoving != 0);

    step(9);  // held still for 0.15 s
    EXPECT_FALSE(jet.isPlaying()) << "still spraying at rest";
    runSeconds(0.6);
    EXPECT_NEAR(gun.localEuler.z, 0, 1e-3f) << "still tilted at rest";
    EXPECT_FALSE(spraying.activeSelf());
    EXPECT_FALSE(jet.isPlaying());

    wiggle(gun.position().xy(), 45);
    EXPECT_TRUE(jet.isPlaying());
    EXPECT_NEAR(gun.localEuler.z, k.tiltWhileMoving, 1e-3f);
    release();
  }
}

}  // namespace
