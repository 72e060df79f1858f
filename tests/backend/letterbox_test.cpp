#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/backdrop.h"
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

TEST(Letterbox, KeepsClearOfTheSafeAreaInsets) {
  struct Case {
    int windowW, windowH;
    Insets insets;
    float x, y, scale;
  };
  for (const Case& c : {
           Case{1080, 2400, {100, 0, 60, 0}, 0, 260, 1},              // bars larger than the insets: as centred
           Case{1080, 1920, {96, 0, 0, 0}, 27, 96, 0.95f},            // a notch on an exact fit shrinks the screen
           Case{1920, 1080, {0, 0, 0, 48}, 680.25f, 0, 0.5625f},      // sideways, a notch on the left
       }) {
    const Letterbox box = fitLetterbox(c.windowW, c.windowH, c.insets);
    EXPECT_NEAR(box.scale, c.scale, 1e-5) << c.windowW << "x" << c.windowH;
    EXPECT_NEAR(box.x, c.x, 1e-2) << c.windowW << "x" << c.windowH;
    EXPECT_NEAR(box.y, c.y, 1e-2) << c.windowW << "x" << c.windowH;
  }
}

// Phones, a tablet and a desktop window, with and without safe-area insets: the frame is drawn
// inside the safe area, as large as fits, its corner on whole pixels; a mouse point and a touch at
// the same place reach the same logical point, and where the frame shows a logical point is where
// a finger reaches it. The page gives the canvas at most twice its own pixels.
TEST(ScreenMapping, OneMappingForDrawingMouseAndTouchOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
    float pixelRatio;
  };
  const Shape shapes[] = {{"412x915", 412, 915, 2}, {"390x844", 390, 844, 2}, {"360x800", 360, 800, 2},
                          {"540x960", 540, 960, 2}, {"820x1180", 820, 1180, 2}, {"1280x800 desktop", 1280, 800, 1}};
  for (const Shape& shape : shapes) {
    for (const Insets& insets : {Insets{}, Insets{47, 0, 34, 0}, Insets{0, 44, 21, 44}}) {
      SCOPED_TRACE(std::string(shape.name) + " insets " + std::to_string(insets.top) + " " + std::to_string(insets.right) +
                   " " + std::to_string(insets.bottom) + " " + std::to_string(insets.left));
      const WindowShape window{shape.width, shape.height, static_cast<int>(shape.width * shape.pixelRatio),
                               static_cast<int>(shape.height * shape.pixelRatio), insets};
      const ScreenMapping mapping(window);
      const Letterbox& box = mapping.drawn();
      EXPECT_EQ(box.x, std::round(box.x));
      EXPECT_EQ(box.y, std::round(box.y));
      // Inside the safe area, touching it on two opposite sides (give or take the rounding).
      const float r = shape.pixelRatio;
      const float left = box.x / r, top = box.y / r, right = left + box.width() / r, bottom = top + box.height() / r;
      EXPECT_GE(left, insets.left - 0.5f / r);
      EXPECT_GE(top, insets.top - 0.5f / r);
      EXPECT_LE(right, shape.width - insets.right + 0.5f / r);
      EXPECT_LE(bottom, shape.height - insets.bottom + 0.5f / r);
      const bool acrossFull = std::abs(right - left - (shape.width - insets.left - insets.right)) < 1e-2f;
      const bool downFull = std::abs(bottom - top - (shape.height - insets.top - insets.bottom)) < 1e-2f;
      EXPECT_TRUE(acrossFull || downFull);
      for (const Vec2 logical : {Vec2{0, 0}, Vec2{kScreenWidth, kScreenHeight}, Vec2{700, 1620}, Vec2{540, 960}}) {
        const Vec2 units = mapping.toUnits(logical);
        // Where the frame draws the point, in window units.
        EXPECT_NEAR(units.x, (box.x + logical.x * box.scale) / r, 1e-3f);
        EXPECT_NEAR(units.y, (box.y + logical.y * box.scale) / r, 1e-3f);
        const Vec2 byMouse = mapping.fromUnits(units);
        const Vec2 byTouch = mapping.fromShares({units.x / shape.width, units.y / shape.height});
        EXPECT_NEAR(byMouse.x, logical.x, 1e-2f);
        EXPECT_NEAR(byMouse.y, logical.y, 1e-2f);
        EXPECT_NEAR(byTouch.x, logical.x, 1e-2f);
        EXPECT_NEAR(byTouch.y, logical.y, 1e-2f);
      }
      // The bars, where the backdrop shows, lie outside the screen.
      const Vec2 corner = mapping.fromUnits({0.5f, 0.5f});
      if (box.x >= 1) EXPECT_LT(corner.x, 0);
      if (box.y >= 1) EXPECT_LT(corner.y, 0);
    }
  }
}

// A tall phone without insets, worked out by hand: the frame is 412 wide and 732.4 high, 91.3
// below the top; level 1's vacuum head at (700, 1620) is under a finger at (267.04, 709.3).
TEST(ScreenMapping, ATallPhoneLetterboxesAboveAndBelow) {
  const ScreenMapping mapping(WindowShape{412, 915, 824, 1830, {}});
  EXPECT_FLOAT_EQ(mapping.drawn().scale, 824.0f / kScreenWidth);
  EXPECT_EQ(mapping.drawn().x, 0);
  EXPECT_EQ(mapping.drawn().y, 183);
  const Vec2 head = mapping.fromUnits({267.04f, 709.3f});
  EXPECT_NEAR(head.x, 700, 1);
  EXPECT_NEAR(head.y, 1620, 1);
}

// Which shares of the picture the backdrop shows at a window point, or none where it shows nothing.
std::optional<Vec2> backdropShownAt(const std::vector<BackdropPiece>& pieces, Vec2 p) {
  for (const BackdropPiece& piece : pieces) {
    const Rect& r = piece.window;
    if (p.x < r.x || p.x >= r.x + r.w || p.y < r.y || p.y >= r.y + r.h) continue;
    return Vec2{piece.s0 + (piece.s1 - piece.s0) * (p.x - r.x) / r.w, piece.t0 + (piece.t1 - piece.t0) * (p.y - r.y) / r.h};
  }
  return std::nullopt;
}

// The backdrop fills the bars and nothing under the screen; the picture runs on without a jump
// across the screen's edges and across the mirrored copies' edges.
TEST(Backdrop, FillsTheBarsWithThePictureRunningOnAcrossEveryEdge) {
  struct Case {
    const char* shape;
    int windowW, windowH;
    Rect place;
  };
  for (const Case& c : {
           Case{"exact fit", 540, 960, {0, 0, kScreenWidth, kScreenHeight}},
           Case{"tall phone", 1080, 2398, {0, 0, kScreenWidth, kScreenHeight}},
           Case{"landscape", 1920, 1080, {0, 0, kScreenWidth, kScreenHeight}},
           Case{"tablet, floor larger than the screen", 1640, 2360, {-10, -20, 1100, 1960}},
           Case{"wide window, level floor", 1000, 560, {-4.3f, -9.9f, 1088.7f, 1939.8f}},
       }) {
    SCOPED_TRACE(c.shape);
    const Letterbox box = fitLetterbox(c.windowW, c.windowH);
    const std::vector<BackdropPiece> pieces = backdropPieces(c.place, box, c.windowW, c.windowH);
    const Rect screen{box.x, box.y, box.width(), box.height()};
    float area = 0;
    for (const BackdropPiece& piece : pieces) {
      area += piece.window.w * piece.window.h;
      // The renderer refuses texture coordinates outside [0, 1], even by a rounding error.
      for (float share : {piece.s0, piece.s1, piece.t0, piece.t1}) {
        EXPECT_GE(share, 0.0f);
        EXPECT_LE(share, 1.0f);
      }
    }
    EXPECT_NEAR(area, c.windowW * c.windowH - screen.w * screen.h, 1.0f);
    // One window pixel moves the picture by at most one pixel's share of a copy, either way.
    const float step = 1.0f, most = 1.01f * step / (c.place.w * box.scale);
    for (float y = 0.5f; y < c.windowH; y += 7) {
      for (float x = 0.5f; x + step < c.windowW; x += 7) {
        const auto inScreenAt = [&](float px) {
          return px >= screen.x && px < screen.x + screen.w && y >= screen.y && y < screen.y + screen.h;
        };
        const bool inScreen = inScreenAt(x);
        const std::optional<Vec2> here = backdropShownAt(pieces, {x, y});
        ASSERT_EQ(here.has_value(), !inScreen) << x << ", " << y;
        const std::optional<Vec2> next = backdropShownAt(pieces, {x + step, y});
        if (here && next) EXPECT_LE(std::abs(next->x - here->x), most) << x << ", " << y;
        // Just outside the screen's left edge, the picture goes on from where the frame shows it.
        if (here && inScreenAt(x + step))
          EXPECT_NEAR(here->x, -c.place.x / c.place.w, 2 * most) << y;
      }
    }
  }
}

}  // namespace
}  // namespace eng
