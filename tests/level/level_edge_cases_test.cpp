// The per-level edge cases the timeline table does not show: level 3's wiper and wet layer
// going together, level 12's picker vanishing, level 20's bar skipping its 0.8 mark, and the
// start keys of level 22 surviving an immediate exit.
#include "any_level_scene.h"
#include "level/LevelController.h"
#include "level/level_dispatch.h"
#include "scenes/scenes.h"
#include "tools/DragObjects.h"

namespace leveltest {
namespace {

using Op = loom::Operation;

class LevelEdgeCases : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    registerAnyLevelScenes();
    eng::SceneRegistry::add("Elsewhere", [](eng::Engine& e) { e.create("Nothing"); });
    RecordingAds::install(engine());
  }
  bool draggable(const std::string& name) {
    eng::SceneObject* o = find(name);
    return o && o->get<loom::DragObjects>();
  }
  // Runs each exit once its stage's tool is draggable, up to and including `last`.
  void runExits(int level, std::initializer_list<std::pair<Op, const char*>> exits) {
    for (const auto& [exit, tool] : exits) {
      if (const char* name = tool) {
        ASSERT_TRUE(runUntil([&] { return draggable(name); }, 6)) << name;
      }
      runSeconds(1);
      loom::callLevelOperation(engine(), level, exit);
    }
  }
  float bar() { return find("FilingBar")->get<eng::Image>()->fillAmount; }
};

TEST_F(LevelEdgeCases, LevelThreeDeletesItsWiperOnceItHasLeftAndTheWetLayerGoesAtThatMoment) {
  load(anyLevelScene(3));
  runExits(3, {{Op::BrushOut, "Brush"}, {Op::VacumeOut, "VacumeMoveObj"}, {Op::SaprayOut, "Watersapray"}});
  ASSERT_TRUE(runUntil([&] { return draggable("Wiper"); }, 3));
  runSeconds(2.5);
  find("MaskingWater")->setActive(true);  // the spray handler shows it as the spray stage ends
  const float before = bar();
  loom::callLevelOperation(engine(), 3, Op::WiperOut);
  runSeconds(0.4);
  ASSERT_NE(find("Wiper"), nullptr) << "still leaving";
  EXPECT_TRUE(find("MaskingWater")->activeSelf());
  EXPECT_FLOAT_EQ(bar(), before) << "the stage counts only once the wiper has gone";
  runSeconds(0.15);
  EXPECT_EQ(find("Wiper"), nullptr);
  EXPECT_FALSE(find("MaskingWater")->activeSelf());
  ASSERT_TRUE(runUntil([&] { return draggable("AirBlur"); }, 1));
}

TEST_F(LevelEdgeCases, LevelTwelvesPickerVanishesTheFrameItsStageEnds) {
  load(anyLevelScene(12));
  ASSERT_TRUE(runUntil([&] { return draggable("Scrap"); }, 3));
  loom::callLevelOperation(engine(), 12, Op::VacumeOut);
  step();
  EXPECT_EQ(find("Scrap"), nullptr);
}

TEST_F(LevelEdgeCases, LevelTwentysBarFillsFromHalfStraightToFullInTwoSecondsWhenTheWiperIsDone) {
  load(anyLevelScene(20));
  runSeconds(2);
  loom::callLevelOperation(engine(), 20, Op::VacumeCome);
  runExits(20, {{Op::VacumeOut, "VacumeMoveObj"}, {Op::BrushOut, "Brush"}, {Op::SaprayOut, "Watersapray"}});
  ASSERT_TRUE(runUntil([&] { return draggable("Wiper"); }, 3));
  runSeconds(2.5);
  EXPECT_FLOAT_EQ(bar(), 0.5f);
  loom::callLevelOperation(engine(), 20, Op::WiperOut);
  runSeconds(1.0);
  EXPECT_NEAR(bar(), 0.75f, 0.01f) << "halfway between 0.5 and 1.0, with no stop at 0.8";
  runSeconds(1.05);
  EXPECT_FLOAT_EQ(bar(), 1.0f);
}

TEST_F(LevelEdgeCases, StartingLevelTwentyTwoAndLeavingAtOnceKeepsBothStartKeys) {
  load(anyLevelScene(22));
  load("Elsewhere");
  EXPECT_EQ(prefs().getInt("Level"), 22);
  EXPECT_EQ(prefs().getInt("Level22"), 22);
  EXPECT_EQ(loom::levelController(engine(), 22), nullptr);
}

}  // namespace
}  // namespace leveltest
