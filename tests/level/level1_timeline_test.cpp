// Level 1's stage chain against its timeline: when tools become draggable, where the bar
// stands, how the stars follow each other, the frozen clock and the camera rule.
#include <vector>

#include "core/game_session.h"
#include "level/level_dispatch.h"
#include "level1_scene.h"

namespace leveltest {
namespace {

using loom::GameManager;
using loom::Operation;

constexpr double kFrame = 1.0 / 60.0;

class Level1Timeline : public Level1Scene {
 protected:
  double now() { return engine().clock.time(); }
};

TEST_F(Level1Timeline, OpeningSetsTheMarkersAndMakesTheHeadDraggableJustBeforeTheVacuumArrives) {
  // Start over from the markers a finished level leaves behind, so that each one must be written.
  GameManager& game = loom::game(engine()).manager;
  game.CarpetsSelection = 5;
  game.LineDraw = 3;
  ads->banners = 0;
  load(kSceneName);
  EXPECT_EQ(game.CarpetsSelection, 1);
  EXPECT_EQ(game.LineDraw, 0);
  EXPECT_EQ(ads->banners, 1);

  eng::SceneObject& vacuum = object("VacumeMachine");
  ASSERT_TRUE(runUntil([&] { return vacuum.localPosition.x < kWaitingRight.x; }, 2));
  EXPECT_NEAR(object("AllCarpets").localScale.x, 1.0f, 1e-4f);
  EXPECT_TRUE(object("VacumeSound").activeSelf());
  const double slideStarted = now() - kFrame;  // the first frame of the slide has moved it

  runOpening();
  EXPECT_NEAR(now() - slideStarted, 0.4, 1e-6) << "24 frames after the slide's first frame";
  EXPECT_GT(vacuum.localPosition.x, 3.6f + 1e-3f) << "the head is draggable before the body has arrived";
  EXPECT_EQ(object("VacumeMoveObj").getAll<eng::BoxCollider2D>().size(), 1u) << "the head keeps its own collider only";

  runSeconds(0.1);
  EXPECT_NEAR(vacuum.localPosition.x, 3.6f, 1e-4f);
  EXPECT_NEAR(vacuum.localPosition.y, 3.61f, 1e-4f);
}

TEST_F(Level1Timeline, TheBarStaysAtTheFirstMarkThroughTheBrushStageAndMovesWhenTheSprayArrives) {
  runOpening();
  loom::callLevelOperation(engine(), 1, Operation::VacumeOut);
  step();
  EXPECT_EQ(find("VacumeMoveObj"), nullptr);
  EXPECT_EQ(find("StartPoint"), nullptr);
  EXPECT_EQ(loom::game(engine()).manager.LineDraw, 3);

  runUntilDraggable("Brush");
  runSeconds(2.0);
  EXPECT_FLOAT_EQ(barFill(), 0.2f);
  EXPECT_TRUE(object("Watersapray").activeSelf());

  loom::callLevelOperation(engine(), 1, Operation::BrushOut);
  EXPECT_FALSE(draggable("Brush"));
  ASSERT_TRUE(runUntil([&] { return draggable("Watersapray"); }, 2));
  EXPECT_FLOAT_EQ(barFill(), 0.2f) << "nothing moved the bar before the spray arrived";
  EXPECT_TRUE(object("WaterLayer").activeSelf());
  EXPECT_FALSE(object("MaskingDust").activeSelf());
  EXPECT_TRUE(object("Ketchup").get<eng::BoxCollider2D>()->enabled());

  runSeconds(1.0);
  EXPECT_NEAR(barFill(), 0.275f, 0.01f) << "WorkBar2 fills towards 0.35 in 2 s";
}

// The stars each bar operation grows, and the moments they start: 0.5 s apart after the fill.
struct StarCase {
  void (loom::LevelController::*workBar)();
  float mark;
  std::vector<int> stars;
};

TEST_F(Level1Timeline, StarsGrowOneAfterAnotherHalfASecondApartOnceTheBarHasFilled) {
  const StarCase cases[] = {
      {&loom::LevelController::WorkBar1, 0.2f, {0}},
      {&loom::LevelController::WorkBar2, 0.35f, {}},
      {&loom::LevelController::WorkBar3, 0.5f, {1, 2}},
      {&loom::LevelController::WorkBar4, 0.8f, {}},
      {&loom::LevelController::WorkBar5, 1.0f, {3, 4, 5}},
  };
  for (const StarCase& c : cases) {
    (controller().*c.workBar)();
    const double called = now();
    std::vector<double> started(6, -1);
    const auto grown = [&](int i) { return object("Star" + std::to_string(i)).localScale.x > 0; };
    for (int i = 0; i < 6; ++i) started[static_cast<std::size_t>(i)] = grown(i) ? -2 : -1;
    for (double t = 0; t < 4; t += kFrame) {
      step();
      for (int i = 0; i < 6; ++i)
        if (started[static_cast<std::size_t>(i)] == -1 && grown(i)) started[static_cast<std::size_t>(i)] = now() - called;
    }
    EXPECT_FLOAT_EQ(barFill(), c.mark);
    for (std::size_t k = 0; k < c.stars.size(); ++k) {
      const auto i = static_cast<std::size_t>(c.stars[k]);
      // The fill ends on frame 120, each star on the 30th frame after the one before it, and a
      // star's growth shows from the frame after its tween was made.
      EXPECT_NEAR(started[i], 2.0 + 0.5 * static_cast<double>(k) + kFrame, 1e-6) << "star " << i;
      EXPECT_NEAR(object("Star" + std::to_string(i)).localScale.x, 1.5f, 1e-4f);
    }
    int grownHere = 0;
    for (double s : started) grownHere += s >= 0;
    EXPECT_EQ(grownHere, static_cast<int>(c.stars.size())) << "mark " << c.mark;
  }
}

TEST_F(Level1Timeline, ABrushHalfwayThroughItsSlideHoldsStillWhileTheClockIsStopped) {
  runOpening();
  controller().Waiting1();
  eng::SceneObject& brush = object("Brush");
  runSeconds(0.75);
  engine().clock.setTimeScale(0);
  const eng::Vec3 held = brush.localPosition;
  EXPECT_LT(held.x, kWaitingRight.x);
  step(90);
  EXPECT_EQ(brush.localPosition, held);
  EXPECT_FALSE(draggable("Brush"));

  engine().clock.setTimeScale(1);
  ASSERT_TRUE(runUntil([&] { return draggable("Brush"); }, 1.0));
  EXPECT_NEAR(brush.localPosition.x, 2.6f, 1e-4f);
  EXPECT_TRUE(object("BrushSound").activeSelf());
}

// One frame inside a star's growth and inside a tool's slide, against literal points of their
// curves: a star bounces out to 1.5 in 0.5 s, the brush springs in from the right in 1.5 s.
TEST_F(Level1Timeline, AStarAndAToolAreOnTheirCurvesMidTween) {
  controller().WorkBar1();
  eng::SceneObject& star = object("Star0");
  ASSERT_TRUE(runUntil([&] { return star.localScale.x > 0; }, 3));  // its first frame: 1/60 s in
  step(8);                                                          // 0.15 s in, 0.3 of the way
  EXPECT_NEAR(star.localScale.x, 1.5f * 0.680625f, 1e-3f) << "out-bounce at 0.3";

  runOpening();
  controller().Waiting1();
  eng::SceneObject& brush = object("Brush");
  ASSERT_TRUE(runUntil([&] { return brush.localPosition.x < kWaitingRight.x; }, 1));
  step(17);  // 0.3 s in, 0.2 of the way
  EXPECT_NEAR(brush.localPosition.x, kWaitingRight.x + (2.6f - kWaitingRight.x) * 1.125f, 1e-3f) << "out-elastic at 0.2";
}

TEST_F(Level1Timeline, TheCameraIsBackAtTheLevelSizeTheFrameAfterAnythingChangesIt) {
  eng::Camera& camera = *engine().mainCamera();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 9.7f);
  for (float size : {3.0f, 9.69f, 12.0f}) {
    camera.orthographicSize = size;
    step();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9.7f);
  }
  engine().clock.setTimeScale(0);
  camera.orthographicSize = 4;
  step();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 9.7f) << "the rule runs on a stopped clock too";
}

TEST_F(Level1Timeline, AnExitCalledAfterTheLevelSceneHasGoneDoesNothing) {
  runOpening();
  load(kElsewhere);
  EXPECT_EQ(loom::levelController(engine(), 1), nullptr);
  log().clear();
  loom::callLevelOperation(engine(), 1, Operation::BrushOut);
  step(5);
  EXPECT_TRUE(log().lines().empty());
  EXPECT_EQ(engine().activeScene(), kElsewhere);
}

}  // namespace
}  // namespace leveltest
