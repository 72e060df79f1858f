#include <gtest/gtest.h>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/letterbox.h"

namespace eng {
namespace {

struct LetterboxCase {
  int windowW, windowH;
  float x, y, scale;
};

class LetterboxFit : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxFit, CentresTheLargestPortraitRectangle) {
  const LetterboxCase c = GetParam();
  const Letterbox box = fitLetterbox(c.windowW, c.windowH);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_NEAR(box.x, c.x, 1e-3);
  EXPECT_NEAR(box.y, c.y, 1e-3);
  // The screen's corners map back to the logical corners.
  const Vec2 topLeft = box.toLogical({box.x, box.y});
  const Vec2 bottomRight = box.toLogical({box.x + box.width(), box.y + box.height()});
  EXPECT_NEAR(topLeft.x, 0, 1e-3);
  EXPECT_NEAR(topLeft.y, 0, 1e-3);
  EXPECT_NEAR(bottomRight.x, kScreenWidth, 1e-2);
  EXPECT_NEAR(bottomRight.y, kScreenHeight, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LetterboxFit,
                         ::testing::Values(LetterboxCase{540, 960, 0, 0, 0.5f},          // exact fit
                                           LetterboxCase{1080, 1920, 0, 0, 1.0f},        // native
                                           LetterboxCase{1920, 1080, 656.25f, 0, 0.5625f},  // landscape: side bars
                                           LetterboxCase{540, 1200, 0, 120, 0.5f},       // tall: bars above and below
                                           LetterboxCase{1000, 1000, 218.75f, 0, 1000.0f / 1920}),
                         [](const ::testing::TestParamInfo<LetterboxCase>& testCase) {
                           return std::to_string(testCase.param.windowW) + "x" + std::to_string(testCase.param.windowH);
                         });

TEST(Letterbox, PointsInTheBarsFallOutsideTheScreen) {
  const Letterbox box = fitLetterbox(1920, 1080);
  const Vec2 leftBar = box.toLogical({100, 540});
  EXPECT_LT(leftBar.x, 0);
  const Vec2 centre = box.toLogical({960, 540});
  EXPECT_NEAR(centre.x, kScreenWidth / 2.0f, 1e-3);
  EXPECT_NEAR(centre.y, kScreenHeight / 2.0f, 1e-3);
}

TEST(Letterbox, EmptyWindowGivesAUsableIdentity) {
  const Letterbox box = fitLetterbox(0, 0);
  EXPECT_FLOAT_EQ(box.scale, 1);
  EXPECT_EQ(box.toLogical({5, 7}), Vec2(5, 7));
}

}  // namespace
}  // namespace eng
