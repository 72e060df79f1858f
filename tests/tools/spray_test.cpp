// The spray gun's handlers: stains fade, the water layer fills, and at 0.9 the wet layer takes
// over and the spray stage ends.
#include "tool_scene.h"
#include "tools/NozelCollision.h"
#include "tools/NozelCollision3.h"
#include "tools/WaterSaprayCollision.h"
#include "tools/tool_support.h"

namespace tooltest {
namespace {

// Checks the spray handlers by holding a gun still over objects tagged "water" and counting fixed
// steps. Each touching step adds a small amount to a level's water layer and, depending on handler
// and level, takes the same amount from its stains. Once the layer reaches 0.9 it is hidden, the
// masking object is shown and the stub level records SaprayOut. Tests set up the level first, then
// whatever lies under the gun, then the gun, and compare alphas with the number of steps run.
constexpr float kStep = 0.02f;
// Room for rounding in repeated float sums, still a hundredth of the smallest non-zero step used
// here, 0.01 at speed 5.
constexpr float kTolerance = 1e-4f;

class SprayTest : public ToolScene {
 protected:
  // Fills in the controller's spray objects. With `played` false the level exists but is not the
  // one in play. The x position depends on the level, 30 for level 1 and 90 for level 7, which
  // keeps the layers away from the gun at the origin and from each other.
  StubLevel& sprayLevel(int level, bool played = true) {
    StubLevel& c = played ? playLevel(level) : addController(level);
    const float x = 20.0f + 10.0f * static_cast<float>(level);
    c.WaterLayer = sprite("WaterLayer", {x, 0, 0}, "Untagged", 0).ref();
    c.MaskingWater = engine().create("MaskingWater").ref();
    // Starts hidden so that seeing it active later proves the stage's end switched it on.
    c.MaskingWater->setActive(false);
    c.Ketchup = sprite("Ketchup", {x, 3, 0}).ref();
    c.FeetDirt = sprite("FeetDirt", {x, 6, 0}).ref();
    c.SmallPapers = sprite("SmallPapers", {x, 9, 0}).ref();
    c.SOAP = sprite("SOAP", {x, 12, 0}).ref();
    return c;
  }
  // Speed 0 is allowed and useful: contact still happens, but the alphas stay exactly as set.
  template <class Handler>
  eng::SceneObject& gun(int speed, const std::string& name = "Nozzle") {
    eng::SceneObject& g = sprite(name, {0, 0, 0});
    g.get<eng::BoxCollider2D>()->isTrigger = true;
    g.add<Handler>().Speed = speed;
    return g;
  }
  // A "water" object under the gun.
  eng::SceneObject& puddle(float alpha, const std::string& tag = "water") { return sprite("puddle", {0, 0, 0}, tag, alpha); }
  // Moves the controller's water layer under the gun and tags it "water".
  void underGun(StubLevel& c) {
    // Needed where the layer itself has to be the touched object, since sprayLevel leaves it out
    // of reach and untagged.
    c.WaterLayer->localPosition = {0, 0, 0};
    c.WaterLayer->tag = "water";
  }
  static float alpha(const loom::LevelController::ObjectRef& o) { return loom::tools::spriteAlpha(*o); }
  // Alpha change of one fixed step: speed 10 gives 0.02 * 10 * 0.1 = 0.02.
  static float d(int speed) { return kStep * static_cast<float>(speed) * 0.1f; }
};

TEST_F(SprayTest, LevelOneFillsTheTouchedWaterLayerFadesTheKetchupAndEndsAtNineTenths) {
  StubLevel& c = sprayLevel(1);
  underGun(c);
  // Ten steps take the layer from 0.3 to 0.5 and the ketchup from 1 to 0.8. The layer then needs
  // about 20 more steps to reach 0.9.
  loom::tools::setWhiteAlpha(*c.WaterLayer, 0.3f);
  gun<loom::WaterSaprayCollision>(10);

  fixedSteps(10);
  EXPECT_NEAR(alpha(c.WaterLayer), 0.3f + 10 * d(10), kTolerance);
  EXPECT_NEAR(alpha(c.Ketchup), 1 - 10 * d(10), kTolerance);
  EXPECT_EQ(c.count("SaprayOut"), 0);

  ASSERT_TRUE(runUntil([&] { return c.count("SaprayOut") > 0; }, 2));
  EXPECT_GE(alpha(c.WaterLayer), 0.9f);
  EXPECT_LT(alpha(c.WaterLayer), 0.9f + d(10));
  EXPECT_FALSE(c.WaterLayer->activeSelf());
  EXPECT_TRUE(c.MaskingWater->activeSelf());
  const float ketchup = alpha(c.Ketchup);
  // What the layer gained equals what the ketchup lost, so the final step still changed both.
  EXPECT_NEAR(alpha(c.WaterLayer) - 0.3f, 1 - ketchup, kTolerance);
  // The hidden layer is no longer touched, so neither the count nor the ketchup may change any
  // more.
  fixedSteps(20);
  EXPECT_EQ(c.count("SaprayOut"), 1);
  EXPECT_FLOAT_EQ(alpha(c.Ketchup), ketchup);
}

TEST_F(SprayTest, LevelOneWaterLayerTakesTheTouchedObjectsAlphaSoAStillPuddleNeverEndsTheStage) {
  StubLevel& c = sprayLevel(1);
  puddle(0.2f);
  gun<loom::WaterSaprayCollision>(10);
  // Each step sets the layer to the puddle's 0.2 plus 0.02, so it stays at 0.22. If it added up on
  // its own alpha, 100 steps would carry it far past 0.9.
  fixedSteps(100);
  EXPECT_NEAR(alpha(c.WaterLayer), 0.2f + d(10), kTolerance);
  EXPECT_EQ(c.count("SaprayOut"), 0);
}

struct StainCase {
  int level;
  const char* faded;  // initials of the stains that fade: K etchup, F eetDirt, P apers, S OAP
};

class StainTest : public SprayTest, public ::testing::WithParamInterface<StainCase> {};

TEST_P(StainTest, TheLevelsStainsFadeTogetherWhileItsWaterLayerFills) {
  const auto [level, faded] = GetParam();
  StubLevel& c = sprayLevel(level);
  // The layer is its own touched object here, so the filling adds up on level 1 too, where the
  // touched alpha is the starting value.
  underGun(c);
  gun<loom::WaterSaprayCollision>(5);
  fixedSteps(10);
  const std::string names(faded);
  // Pairs each initial with its stain, so the loop checks both the stains that must fade to 0.9
  // and those that must stay at 1.
  const std::pair<char, loom::LevelController::ObjectRef*> stains[] = {
      {'K', &c.Ketchup}, {'F', &c.FeetDirt}, {'P', &c.SmallPapers}, {'S', &c.SOAP}};
  for (const auto& [initial, stain] : stains) {
    const bool fades = names.find(initial) != std::string::npos;
    EXPECT_NEAR(alpha(*stain), fades ? 1 - 10 * d(5) : 1, kTolerance) << (*stain)->name;
  }
  // An empty list marks a level this handler leaves alone, where the layer must not fill either.
  EXPECT_NEAR(alpha(c.WaterLayer), names.empty() ? 0 : 10 * d(5), kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Levels, StainTest,
                         ::testing::Values(StainCase{1, "K"}, StainCase{13, "K"}, StainCase{24, "K"},
                                           StainCase{4, "FPS"}, StainCase{6, "FPS"}, StainCase{10, "FPS"},
                                           StainCase{5, "S"}, StainCase{2, ""}, StainCase{3, ""}, StainCase{11, ""}));

TEST_F(SprayTest, OnLevelTwoTheTouchedStainWashesAwayAndBeyondWhileTheLayerFills) {
  StubLevel& c = sprayLevel(2);
  eng::SceneObject& stain = puddle(0.5f);
  eng::SceneObject& g = gun<loom::NozelCollision>(10);
  // The layer starts at 0 and needs about 45 steps of 0.02, or 0.9 s.
  ASSERT_TRUE(runUntil([&] { return c.count("SaprayOut") > 0; }, 2));
  EXPECT_GE(alpha(c.WaterLayer), 0.9f);
  EXPECT_LT(alpha(c.WaterLayer), 0.9f + d(10));
  // The stain loses what the layer gains: 0.5 minus about 0.9 gives roughly -0.4, so its alpha is
  // not held at zero.
  EXPECT_NEAR(loom::tools::spriteAlpha(stain), 0.5f - alpha(c.WaterLayer), kTolerance);
  EXPECT_LT(loom::tools::spriteAlpha(stain), 0);
  EXPECT_FALSE(c.WaterLayer->activeSelf());
  EXPECT_TRUE(c.MaskingWater->activeSelf());
  // No done flag: the calls stop because the stage's exit takes the gun's collider away.
  g.remove<eng::BoxCollider2D>();
  fixedSteps(10);
  EXPECT_EQ(c.count("SaprayOut"), 1);
}

TEST_F(SprayTest, EveryTouchedPuddleAddsToTheLayerInTheSameStep) {
  StubLevel& c = sprayLevel(7);
  puddle(1);
  puddle(1);
  gun<loom::NozelCollision>(10);
  fixedSteps(5);
  // The handler runs once per touched object, so two puddles over five steps add 2 * 5 * 0.02 =
  // 0.2.
  EXPECT_NEAR(alpha(c.WaterLayer), 2 * 5 * d(10), kTolerance);
}

TEST_F(SprayTest, LevelThreesHandlerAlwaysFillsTheLevelThreeLayer) {
  // Level 3 is only present while level 7 is in play; the fill must reach the former and leave the
  // latter at 0.
  StubLevel& three = sprayLevel(3, false);
  StubLevel& played = sprayLevel(7);
  puddle(1);
  gun<loom::NozelCollision3>(10);
  fixedSteps(5);
  EXPECT_NEAR(alpha(three.WaterLayer), 5 * d(10), kTolerance);
  EXPECT_FLOAT_EQ(alpha(played.WaterLayer), 0);
}

TEST_F(SprayTest, AWaterLayerAtExactlyNineTenthsEndsTheStage) {
  StubLevel& five = sprayLevel(5);  // fills from the layer's own alpha
  underGun(five);
  loom::tools::setWhiteAlpha(*five.WaterLayer, 0.9f);
  // With speed 0 the layer stays at exactly 0.9, which shows that the limit is inclusive.
  gun<loom::WaterSaprayCollision>(0);
  StubLevel& three = sprayLevel(3, false);
  loom::tools::setWhiteAlpha(*three.WaterLayer, 0.9f);
  sprite("puddle", {-5, 0, 0}, "water");
  // The two guns stand five units apart, each over its own "water" object, so one step can end
  // both stages independently.
  gun<loom::NozelCollision3>(0).localPosition = {-5, 0, 0};
  fixedSteps(1);
  EXPECT_EQ(five.count("SaprayOut"), 1);
  EXPECT_EQ(three.count("SaprayOut"), 1);
  EXPECT_TRUE(five.MaskingWater->activeSelf());
}

// The handler is given as text because a table row cannot carry the template argument that gun
// needs.
struct IdleCase {
  const char* handler;
  int level;
  int speed;
  const char* gunName;
  const char* tag;
};

class IdleSprayTest : public SprayTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleSprayTest, NothingChanges) {
  const IdleCase& p = GetParam();
  StubLevel& c = sprayLevel(p.level);
  underGun(c);
  c.WaterLayer->tag = p.tag;
  const std::string handler = p.handler;
  // A row must spell the handler exactly as in these two lines; any other text would add no gun.
  if (handler == "WaterSapray") gun<loom::WaterSaprayCollision>(p.speed, p.gunName);
  if (handler == "Nozel") gun<loom::NozelCollision>(p.speed, p.gunName);
  // At speed 10 these steps would add 1.2, more than enough to fill the layer and end the stage if
  // the handler acted.
  fixedSteps(60);
  EXPECT_FLOAT_EQ(alpha(c.WaterLayer), 0);
  for (auto* stain : {&c.Ketchup, &c.FeetDirt, &c.SmallPapers, &c.SOAP}) EXPECT_FLOAT_EQ(alpha(*stain), 1);
  EXPECT_EQ(c.count("SaprayOut"), 0);
}

// Each row breaks one condition: speed 0, a gun not called Nozzle, a tag with a capital letter, or
// a level that NozelCollision does not serve.
INSTANTIATE_TEST_SUITE_P(Cases, IdleSprayTest,
                         ::testing::Values(IdleCase{"Nozel", 2, 0, "Nozzle", "water"},
                                           IdleCase{"WaterSapray", 5, 0, "Nozzle", "water"},
                                           IdleCase{"WaterSapray", 1, 10, "Gun", "water"},
                                           IdleCase{"WaterSapray", 1, 10, "Nozzle", "Water"},
                                           IdleCase{"Nozel", 1, 10, "Nozzle", "water"},
                                           IdleCase{"Nozel", 3, 10, "Nozzle", "water"}));

}  // namespace
}  // namespace tooltest
