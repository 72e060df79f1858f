// The camera fitting of the main menu: first run, recorded sizes, an exact fit and a screen
// whose width can never reach the target.
#include <cmath>

#include "canvas/CameraPropertiesCheck.h"
#include "support/harness.h"

namespace {

class CameraFitting : public Harness {
 protected:
  // A scene with only a camera of `size` and the fitting over a screen `screenWidth` wide.
  void start(float size, float screenWidth = eng::kScreenWidth) {
    eng::SceneRegistry::add("FittingTest", [=, this](eng::Engine& e) {
      eng::Camera& camera = addMainCamera(e, size);
      eng::SceneObject& o = e.create("Fitting");
      check = &o.add<loom::CameraPropertiesCheck>();
      check->mainCam = camera.ref<eng::Camera>();
      check->leftSide = e.create("Left").ref();
      check->rightSide = e.create("Right").ref();
      check->screenWidth = screenWidth;
    });
    load("FittingTest");
  }
  float cameraSize() { return engine().mainCamera()->orthographicSize; }
  float width() { return (check->rightSide->position() - check->leftSide->position()).length(); }
  loom::CameraPropertiesCheck* check = nullptr;
};

TEST_F(CameraFitting, FirstRunFitsTheWidthRecordsNinePointTwoAndAppliesIt) {
  struct Case {
    float sceneSize;
  };
  // Too wide and too narrow at the scene's size.
  for (const Case c : {Case{9.2f}, Case{5.0f}}) {
    SCOPED_TRACE(c.sceneSize);
    prefs().setFloat("CameraSize", 0);
    start(c.sceneSize);
    const float fitted = loom::game(engine()).cameraSize;
    // One step back from the first size whose width crossed 10.24 (width = 2 x size x 9/16).
    EXPECT_NEAR(fitted * 2 * 0.5625f, 10.24f, 0.012f);
    EXPECT_NE(width(), 0);
    EXPECT_FLOAT_EQ(cameraSize(), 9.2f);
    EXPECT_FLOAT_EQ(prefs().getFloat("CameraSize"), 9.2f);
    EXPECT_TRUE(log().contains("Setting Player Pref"));
  }
}

TEST_F(CameraFitting, ARecordedSizeIsAppliedWithoutMovingTheMarkers) {
  for (const float stored : {9.2f, 7.5f}) {
    SCOPED_TRACE(stored);
    prefs().setFloat("CameraSize", stored);
    start(6);
    EXPECT_FLOAT_EQ(cameraSize(), stored);
    EXPECT_FLOAT_EQ(loom::game(engine()).cameraSize, stored);
    EXPECT_EQ(width(), 0);
  }
}

TEST_F(CameraFitting, AnExactFitKeepsTheSceneSize) {
  // The float size whose screen is exactly 10.24 units wide (width = 2 x size x 9/16).
  float exact = 10.24f / (2 * 0.5625f);
  for (int i = 0; i < 8 && exact * 2 * 0.5625f != 10.24f; ++i)
    exact = std::nextafter(exact, exact * 2 * 0.5625f < 10.24f ? 20.0f : 0.0f);
  start(exact);
  ASSERT_EQ(width(), 10.24f);
  EXPECT_FLOAT_EQ(loom::game(engine()).cameraSize, exact);
  EXPECT_FLOAT_EQ(cameraSize(), 9.2f);
}

TEST_F(CameraFitting, AScreenWithoutWidthStopsAfterTheStepLimitWithAWarning) {
  start(9.2f, 0);
  EXPECT_TRUE(log().contains(eng::LogLevel::Warning,
                             "Camera fitting: the screen width did not reach 10.24 units in 10000 steps; "
                             "the camera keeps its scene size"));
  EXPECT_FLOAT_EQ(loom::game(engine()).cameraSize, 9.2f);
  EXPECT_FLOAT_EQ(cameraSize(), 9.2f);
  EXPECT_FLOAT_EQ(prefs().getFloat("CameraSize"), 9.2f);
}

}  // namespace
