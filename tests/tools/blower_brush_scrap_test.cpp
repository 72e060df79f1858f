// The air blower brightens "clean" objects, the dust brush wipes "Dust" patches, and the scrap
// picker fades waste off the level's list.
#include "tool_scene.h"
#include "tools/AirBlurCollision.h"
#include "tools/DustCollision.h"
#include "tools/ScrapCollision.h"
#include "tools/tool_support.h"

namespace tooltest {
namespace {

using loom::tools::spriteAlpha;

// Checks three touch handlers, each mounted on a trigger sprite that acts on the sprites it
// overlaps during fixed steps. A test puts a level in play, places target sprites with a known
// starting alpha, adds a carrier with a chosen Speed and runs fixed steps of 0.02 s. The outcome
// is read from the target's alpha and from the stage-end calls the stub level counts. Position
// decides contact: carriers start at the origin, so a target there is touched from the first step
// and one elsewhere waits until the carrier is moved onto it.
class OpacityToolTest : public ToolScene {
 protected:
  // The handler type is the template argument, so one helper serves the blower, brush and picker.
  // The collider must be a trigger, and the returned reference lets a test move the carrier
  // afterwards.
  template <class Handler>
  eng::SceneObject& carrier(const std::string& name, int speed) {
    eng::SceneObject& t = sprite(name, {0, 0, 0});
    t.get<eng::BoxCollider2D>()->isTrigger = true;
    t.add<Handler>().Speed = speed;
    return t;
  }
};

TEST_F(OpacityToolTest, ACleanLookFromZeroIsFullyShownAfterNinePointNineOverSpeedSeconds) {
  for (int speed : {5, 10}) {
    SCOPED_TRACE(speed);
    StubLevel& level = playLevel(speed);  // levels 5 and 10 both end on the blower
    eng::SceneObject& clean = sprite("clean look", {0, 0, 0}, "clean", 0);
    eng::SceneObject& blower = carrier<loom::AirBlurCollision>("Blur", speed);
    int steps = 0;
    float before = 0;
    // The cap of 1000 steps, 20 s of fixed time, makes a stage that never ends fail the checks
    // below instead of hanging the run.
    while (level.count("BlurOut") == 0 && steps < 1000) {
      // Holds the alpha from before the latest step. Below 0.99 here and at least 0.99 afterwards
      // means the stage ended on the very step that crossed the threshold.
      before = spriteAlpha(clean);
      fixedSteps(1);
      ++steps;
    }
    // 9.9 / speed seconds, to within the one step that float sums may add.
    EXPECT_NEAR(steps * 0.02, 9.9 / speed, 0.02 + 1e-6);
    EXPECT_LT(before, 0.99f);
    EXPECT_GE(spriteAlpha(clean), 0.99f);
    // The second pass puts its own pair at the same origin, so the first pair has to be gone by
    // then or both would overlap.
    engine().destroy(blower);
    engine().destroy(clean);
    step();
  }
}

TEST_F(OpacityToolTest, OnLevelTwentyTheBlowerBrightensButNeverEndsAStage) {
  StubLevel& level = playLevel(20);
  eng::SceneObject& clean = sprite("clean look", {0, 0, 0}, "clean", 0);
  carrier<loom::AirBlurCollision>("Blur", 10);
  // At speed 10 a step adds 0.02, so 80 steps bring the alpha to about 1.6, far past the 0.99 that
  // ends the stage on levels 5 and 10.
  fixedSteps(80);
  EXPECT_GT(spriteAlpha(clean), 1.0f);  // unclamped
  EXPECT_EQ(level.count("BlurOut"), 0);
}

TEST_F(OpacityToolTest, TheBlowerActsOnlyAsBlurOverClean) {
  StubLevel& level = playLevel(1);
  eng::SceneObject& dust = sprite("dust", {5, 0, 0}, "Dust", 0);
  // Each carrier gets one half of the condition wrong: Blur lies over a Dust sprite, and the one
  // over the clean sprite is called Blower. Either would show about 1.6 alpha after 80 steps if
  // name or tag were ignored.
  carrier<loom::AirBlurCollision>("Blur", 10).localPosition = {5, 0, 0};
  carrier<loom::AirBlurCollision>("Blower", 10);
  eng::SceneObject& clean = sprite("clean look", {0, 0, 0}, "clean", 0);
  fixedSteps(80);
  EXPECT_FLOAT_EQ(spriteAlpha(dust), 0);
  EXPECT_FLOAT_EQ(spriteAlpha(clean), 0);
  EXPECT_EQ(level.count("BlurOut"), 0);
}

TEST_F(OpacityToolTest, TheDustBrushRunsTheDustWhileOnAPatchAndEndsTheLevelOneStage) {
  // Level 1's controller is added without being the level in play, so the particles and the
  // BrushOut call seen on it prove that the handler does not go through the current level.
  StubLevel& one = addController(1);
  playLevel(5);  // the dust brush always addresses level 1
  eng::SceneObject& patch = sprite("patch", {0, 0, 0}, "Dust", 1);
  eng::SceneObject& brush = carrier<loom::DustCollision>("DustBrush", 10);
  fixedSteps(3);
  EXPECT_TRUE(one.DustParticle->isPlaying());
  // Speed 10 wipes 0.02 per step, so three steps leave 0.94.
  EXPECT_NEAR(spriteAlpha(patch), 1 - 3 * 0.02f, 1e-4f);

  // One step away from the patch must stop the particles and one step back must start them again,
  // so they follow contact and not the stage.
  brush.localPosition = {5, 0, 0};
  fixedSteps(1);
  EXPECT_FALSE(one.DustParticle->isPlaying());
  brush.localPosition = {0, 0, 0};
  fixedSteps(1);
  EXPECT_TRUE(one.DustParticle->isPlaying());

  // Four touching steps leave about 0.92, and falling below 0.1 takes roughly 42 more, about 0.84
  // s, well inside the limit.
  ASSERT_TRUE(runUntil([&] { return one.count("BrushOut") > 0; }, 2));
  EXPECT_LT(spriteAlpha(patch), 0.1f);
  // The stage ends on the first step below 0.1, so the alpha can lie at most one step of 0.02
  // under it.
  EXPECT_GE(spriteAlpha(patch), 0.1f - 0.02f);
}

TEST_F(OpacityToolTest, TheDustBrushIgnoresOtherNamesAndTags) {
  StubLevel& one = playLevel(1);
  eng::SceneObject& patch = sprite("patch", {0, 0, 0}, "Dust", 1);
  carrier<loom::DustCollision>("Brush", 10);
  eng::SceneObject& clean = sprite("clean look", {0, 0, 0}, "clean", 1);
  carrier<loom::DustCollision>("DustBrush", 10);
  // Both carriers overlap both sprites. One working brush leaves the patch at 0.6, whereas two
  // would leave 0.2, and 0.6 is still too high to end the stage.
  fixedSteps(20);
  EXPECT_FLOAT_EQ(spriteAlpha(clean), 1);
  EXPECT_NEAR(spriteAlpha(patch), 1 - 20 * 0.02f, 1e-4f);  // wiped by the one brush named DustBrush
  EXPECT_EQ(one.count("BrushOut"), 0);
}

// Speed 0 holds an alpha exactly on a threshold: the blower ends at 0.99 or more, the brush
// only below 0.1.
struct ThresholdCase {
  bool blower;  // else the dust brush
  float alpha;
  // Expected number of stage-end calls after a single step, 0 or 1.
  int stageEnds;
};

// GoogleTest finds this overload through the namespace of ThresholdCase and uses it to describe a
// failing case in words instead of raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << (c.blower ? "blower at " : "brush at ") << c.alpha; }

class ThresholdTest : public OpacityToolTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, TheStageEndsOnlyPastTheThreshold) {
  const ThresholdCase& c = GetParam();
  StubLevel& level = playLevel(1);
  sprite("touched", {0, 0, 0}, c.blower ? "clean" : "Dust", c.alpha);
  if (c.blower) carrier<loom::AirBlurCollision>("Blur", 0);
  else carrier<loom::DustCollision>("DustBrush", 0);
  fixedSteps(1);
  EXPECT_EQ(level.count(c.blower ? "BlurOut" : "BrushOut"), c.stageEnds);
}

// Each limit is tried at its exact value and 0.0001 to one side. The blower's limit is inclusive
// and the brush's is not, so 0.99 ends a stage and 0.1 does not.
INSTANTIATE_TEST_SUITE_P(Cases, ThresholdTest,
                         ::testing::Values(ThresholdCase{true, 0.99f, 1}, ThresholdCase{true, 0.9899f, 0},
                                           ThresholdCase{false, 0.1f, 0}, ThresholdCase{false, 0.0999f, 1}));

class ScrapTest : public OpacityToolTest {
 protected:
  // Three wastes listed on the level, placed apart; the picker starts away from them.
  std::vector<eng::SceneObject*> listedWastes(StubLevel& level) {
    // The wastes stand at x = 4, 8 and 12, clear of a picker at the origin. The returned pointers
    // keep the creation order and stay usable after the handler takes entries off the level's
    // list.
    std::vector<eng::SceneObject*> out;
    for (int i = 0; i < 3; ++i) {
      eng::SceneObject& w = sprite("waste", {4.0f * static_cast<float>(i + 1), 0, 0}, "Waste", 1);
      level.AllWastedObj.push_back(w.ref());
      out.push_back(&w);
    }
    return out;
  }
};

TEST_F(ScrapTest, TwoFadedWastesLeaveTheListAndTheFirstTouchOnTheLastClearsIt) {
  StubLevel& level = playLevel(12);
  auto wastes = listedWastes(level);
  eng::SceneObject& picker = carrier<loom::ScrapCollision>("Scrap", 10);
  for (int i = 0; i < 2; ++i) {
    picker.localPosition = wastes[static_cast<std::size_t>(i)]->localPosition;
    // Speed 10 takes 0.1 per step here, five times the brush's rate. The tenth step leaves room
    // for rounding in nine float subtractions.
    fixedSteps(10);  // 0.1 per step: faded after nine
    EXPECT_LE(spriteAlpha(*wastes[static_cast<std::size_t>(i)]), 0.1f);
  }
  // The next part depends on exactly one waste being listed, so the test stops here otherwise.
  ASSERT_EQ(level.AllWastedObj.size(), 1u);
  EXPECT_EQ(level.count("VacumeOut"), 0);

  picker.localPosition = wastes[2]->localPosition;
  // The last waste is still fully visible, yet a single step of contact ends the stage, without
  // any fading first.
  fixedSteps(1);
  EXPECT_EQ(level.count("VacumeOut"), 1);
  EXPECT_FALSE(wastes[2]->activeSelf());
  // Leaving the list does not deactivate a faded waste. The last one is treated the other way
  // round: it is deactivated but stays listed.
  EXPECT_TRUE(wastes[0]->activeSelf());
  EXPECT_EQ(level.AllWastedObj.size(), 1u);
}

TEST_F(ScrapTest, AWasteAtExactlyOneTenthCountsAsFaded) {
  StubLevel& level = playLevel(15);
  auto wastes = listedWastes(level);
  // Speed 0 leaves the alpha where it is, so the test reads exactly 0.1.
  loom::tools::setWhiteAlpha(*wastes[0], 0.1f);
  eng::SceneObject& picker = carrier<loom::ScrapCollision>("Scrap", 0);
  picker.localPosition = wastes[0]->localPosition;
  fixedSteps(1);
  // The limit is inclusive here, unlike the dust brush's: one step at exactly 0.1 already takes
  // the waste off the list.
  EXPECT_EQ(level.AllWastedObj.size(), 2u);
  EXPECT_EQ(level.count("VacumeOut"), 0);
}

TEST_F(ScrapTest, TouchingAVisibleWasteWhileTwoAreListedOnlyFadesIt) {
  StubLevel& level = playLevel(18);
  auto wastes = listedWastes(level);
  // Brings the list to two while the third sprite stays in the scene, so the handler meets a waste
  // that it cannot find on the list.
  level.AllWastedObj.pop_back();
  eng::SceneObject& picker = carrier<loom::ScrapCollision>("Scrap", 1);
  picker.localPosition = wastes[2]->localPosition;  // not on the list any more
  fixedSteps(3);
  // Speed 1 fades 0.01 per step, leaving 0.97 after three. With two entries listed, the touch that
  // clears a last waste must not fire.
  EXPECT_NEAR(spriteAlpha(*wastes[2]), 1 - 3 * 0.01f, 1e-4f);
  EXPECT_EQ(level.AllWastedObj.size(), 2u);
  EXPECT_EQ(level.count("VacumeOut"), 0);
}

TEST_F(ScrapTest, OtherLevelsIgnoreThePicker) {
  StubLevel& level = playLevel(1);
  auto wastes = listedWastes(level);
  eng::SceneObject& picker = carrier<loom::ScrapCollision>("Scrap", 10);
  picker.localPosition = wastes[0]->localPosition;
  // Twenty steps at speed 10 would be twice what level 12 needs to fade a waste, so an unchanged
  // alpha shows that the level number decides.
  fixedSteps(20);
  EXPECT_FLOAT_EQ(spriteAlpha(*wastes[0]), 1);
  EXPECT_EQ(level.AllWastedObj.size(), 3u);
}

}  // namespace
}  // namespace tooltest
