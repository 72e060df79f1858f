// The stamp, walk, custom-stamp and coverage cases of the dirt canvas on the fast pixel layer.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "canvas/coverage.h"
#include "canvas/line_walk.h"
#include "canvas/span_canvas_pixels.h"

namespace loom {
namespace {

using Pixel = std::pair<int, int>;

// An opaque layer whose clearing image has alpha 200 everywhere and distinct colour bytes.
class Layer : public testing::Test {
 protected:
  // Fills the layer with alpha 255 while the clearing image has 200, so a pixel restored from the
  // image can be told from one never touched. The colour bytes wrap modulo 256 through the cast.
  // Call it again to get a fresh layer inside a loop.
  void make(int w, int h) {
    pixels.resize(w, h);
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = i % 4 == 3 ? 200 : static_cast<std::uint8_t>(i * 7);
    pixels.setClearingImage(picture);
    pixels.fill({1, 2, 3, 255});
  }
  // Pixels lie row by row with four bytes each, alpha last. The index is not checked, so x and y
  // must be inside the layer.
  std::uint8_t alphaAt(int x, int y) const { return pixels.bytes()[(x + y * pixels.width()) * 4 + 3]; }
  // Returns the exact footprint of a write when given the alpha the layer had before it. Comparing
  // whole sets catches stray pixels as well as missing ones.
  std::set<Pixel> pixelsWithAlphaOtherThan(std::uint8_t alpha) const {
    std::set<Pixel> out;
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x)
        if (alphaAt(x, y) != alpha) out.insert({x, y});
    return out;
  }
  SpanCanvasPixels pixels;
};

TEST_F(Layer, RadiusTwoStampChangesElevenCellsOfTheHalfOpenSquare) {
  make(32, 32);
  pixels.stampCircle(10, 10, circleBrushOf(2), 0);
  std::set<Pixel> expected;
  // Offsets run from -2 to 1, so the square has 16 cells. The nine with both offsets in -1 to 1
  // pass the circle test, and so do (-2, 0) and (0, -2), which makes 11.
  for (int dy = -2; dy <= 1; ++dy)
    for (int dx = -2; dx <= 1; ++dx)
      if (dx * dx + dy * dy <= 4) expected.insert({10 + dx, 10 + dy});
  EXPECT_EQ(expected.size(), 11u);
  EXPECT_EQ(pixelsWithAlphaOtherThan(255), expected);
  // (12, 10) and (10, 12) are exactly two away and would pass the circle test, but the square
  // leaves out its right and lower edges. The opposite cells at 8 are inside.
  EXPECT_EQ(alphaAt(12, 10), 255);
  EXPECT_EQ(alphaAt(10, 12), 255);
  EXPECT_EQ(alphaAt(8, 10), 0);
  EXPECT_EQ(alphaAt(10, 8), 0);
}

TEST_F(Layer, CornerStampKeepsTheQuarterInside) {
  make(100, 80);
  pixels.stampCircle(0, 0, circleBrushOf(24), 0);
  std::set<Pixel> expected;
  // With the centre at (0, 0), only offsets 0 to 23 fall on the layer, and 576 is 24 squared. The
  // cells left of and above the corner must be dropped, not wrapped into another row, which the
  // set comparison would show.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      if (x * x + y * y <= 576) expected.insert({x, y});
  EXPECT_EQ(pixelsWithAlphaOtherThan(255), expected);
}

TEST_F(Layer, PaintAlphaSetsOrRestoresAlphaOnly) {
  struct Case { std::uint8_t paint, expected; };
  // Paint values 0 and 128 are written as they are, but 255 means restore: the pixel takes the
  // clearing image's alpha, 200, instead of becoming fully opaque.
  for (const Case c : {Case{0, 0}, Case{128, 128}, Case{255, 200}}) {
    make(16, 16);
    pixels.stampCircle(8, 8, circleBrushOf(3), c.paint);
    EXPECT_EQ(alphaAt(8, 8), c.expected) << int(c.paint);
    // Byte offset of pixel (8, 8) in a layer 16 wide; the colour bytes there must still be those
    // from make().
    const std::size_t at = (8 + 8 * 16) * 4;
    EXPECT_EQ(pixels.bytes()[at], 1);  // red untouched
    EXPECT_EQ(pixels.bytes()[at + 2], 3);
  }
}

TEST_F(Layer, EraseWithImageRestoresTheStampCellsInAllChannels) {
  make(32, 32);
  pixels.eraseWithImage(10, 10, circleBrushOf(2));
  int restored = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const std::size_t at = (x + y * 32) * 4;
      // All four bytes must match the clearing image. An untouched pixel cannot match by chance,
      // since its alpha is 255 against 200, so the count is exactly the number of cells written:
      // the same 11 as for the radius-two stamp.
      const bool same = std::equal(pixels.bytes().begin() + at, pixels.bytes().begin() + at + 4,
                                   pixels.clearingImage().begin() + at);
      restored += same;
    }
  }
  EXPECT_EQ(restored, 11);
}

// The clearing image is read where its owner keeps it; one of another size is copied, and what
// it lacks reads zero.
TEST_F(Layer, ASharedClearingImageIsReadInPlaceAndOneOfAnotherSizeIsCopied) {
  make(4, 2);
  auto picture = std::make_shared<std::vector<std::uint8_t>>(4 * 2 * 4, 9);
  pixels.shareClearingImage(picture, *picture);
  // The weak pointer watches the image without owning it. Once the test drops its own reference
  // below, only the layer can be keeping the bytes alive.
  const std::weak_ptr<std::vector<std::uint8_t>> held = picture;
  const std::uint8_t* at = picture->data();
  picture.reset();
  ASSERT_FALSE(held.expired()) << "the layer keeps the shared image alive";
  // The same address shows that the layer reads the owner's bytes and made no copy.
  EXPECT_EQ(pixels.clearingImage().data(), at);
  pixels.restoreAll();
  EXPECT_EQ(std::vector<std::uint8_t>(pixels.bytes().begin(), pixels.bytes().end()), std::vector<std::uint8_t>(32, 9));

  // This image has 16 bytes where a 4 by 2 layer needs 32, so it covers the first row only. Bytes
  // 0 to 15 read 7 and bytes 16 to 31 read zero, checked on both sides of the border.
  auto shorter = std::make_shared<std::vector<std::uint8_t>>(4 * 4, 7);
  pixels.shareClearingImage(shorter, *shorter);
  EXPECT_TRUE(held.expired()) << "the new clearing image replaced the shared one";
  EXPECT_NE(pixels.clearingImage().data(), shorter->data());
  ASSERT_EQ(pixels.clearingImage().size(), 32u);
  EXPECT_EQ(pixels.clearingImage()[15], 7);
  EXPECT_EQ(pixels.clearingImage()[16], 0);
  // A layer without pixels has no clearing image either.
  pixels.resize(0, 0);
  EXPECT_TRUE(pixels.clearingImage().empty());
}

TEST_F(Layer, DrawPointWritesInsideAndIgnoresOutside) {
  make(8, 4);
  const std::vector<std::uint8_t> before(pixels.bytes().begin(), pixels.bytes().end());
  // Each axis needs its own check: (8, 0) is outside, yet its plain index 8 would land on (0, 1)
  // of this layer 8 wide.
  for (const Pixel& p : {Pixel{-1, 0}, Pixel{8, 0}, Pixel{0, 4}, Pixel{0, -1}}) pixels.drawPoint(p.first, p.second, {9, 9, 9, 0});
  // drawPointAt takes a byte offset. The layer has 128 bytes, so -4 starts before it, and 125
  // starts inside but its four bytes would run one past the end; both must be ignored whole.
  pixels.drawPointAt(-4, {9, 9, 9, 0});
  pixels.drawPointAt(8 * 4 * 4 - 3, {9, 9, 9, 0});
  EXPECT_TRUE(std::equal(before.begin(), before.end(), pixels.bytes().begin()));
  pixels.drawPoint(7, 3, {9, 8, 7, 0});
  pixels.drawPointAt(0, {4, 5, 6, 0});
  EXPECT_EQ(alphaAt(7, 3), 0);
  EXPECT_EQ(pixels.bytes()[0], 4);
  // A transparent pixel counts +1 and an opaque one -1. Two of the 32 pixels now have alpha 0,
  // which gives 2 - 30.
  EXPECT_EQ(pixels.coverageSum(), 2 - 30);
}

// Collects the stamps in the order walkLine reports them, so tests can compare the path as well as
// the set of pixels.
std::vector<Pixel> walk(Pixel from, Pixel to, int spacing) {
  std::vector<Pixel> stamps;
  walkLine(from.first, from.second, to.first, to.second, spacing, [&](int x, int y) { stamps.push_back({x, y}); });
  return stamps;
}

TEST(LineWalk, StampsOnTheSpacingRhythm) {
  struct Case { Pixel from, to; int spacing; std::vector<Pixel> stamps; };
  // The walk counts pixels from the start, which has index 0, and stamps at index `spacing` and
  // then every spacing + 1 pixels. Spacing 6 gives indexes 6, 13 and 20; (0, 0) to (3, 3) has
  // seven pixels, so only the last is stamped, and a walk of five gets none. Spacing 0 stamps
  // every pixel. On an even diagonal x moves first in both directions, so the way back passes
  // other pixels than the way out.
  const Case cases[] = {
      {{0, 0}, {15, 0}, 6, {{6, 0}, {13, 0}}},
      {{0, 0}, {20, 0}, 6, {{6, 0}, {13, 0}, {20, 0}}},
      {{0, 0}, {3, 3}, 6, {{3, 3}}},
      {{0, 0}, {4, 0}, 6, {}},
      {{5, 5}, {5, 5}, 0, {{5, 5}}},
      {{0, 0}, {3, 3}, 0, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}},
      {{3, 3}, {0, 0}, 0, {{3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(walk(c.from, c.to, c.spacing), c.stamps)
        << c.from.first << "," << c.from.second << " -> " << c.to.first << "," << c.to.second;
  }
}

TEST(LineWalk, PathIsFourConnectedAndEndsOnTheTarget) {
  for (const Pixel& to : {Pixel{17, -5}, Pixel{-9, 30}, Pixel{-40, -41}, Pixel{0, -12}}) {
    const auto path = walk({2, 3}, to, 0);
    ASSERT_EQ(path.back(), to);
    // Each step moves one pixel on one axis, so the length is both distances plus the start. From
    // (2, 3) to (17, -5) that is 15 + 8 + 1 = 24.
    EXPECT_EQ(path.size(), std::size_t(std::abs(to.first - 2) + std::abs(to.second - 3) + 1));
    for (std::size_t i = 1; i < path.size(); ++i) {
      EXPECT_EQ(std::abs(path[i].first - path[i - 1].first) + std::abs(path[i].second - path[i - 1].second), 1);
    }
  }
}

// Adds a rectangular brush of uniform alpha to the layer. The brush bytes are a member so that
// they outlive the stamp calls that use them.
class CustomStampCase : public Layer {
 protected:
  void brush(int w, int h, std::uint8_t alpha) {
    brushBytes.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (std::size_t i = 3; i < brushBytes.size(); i += 4) brushBytes[i] = alpha;
    // Needs make() first, because the furthest left and top positions at which the brush still
    // fits come from the layer's size. It also replaces the whole stamp, so a test sets strength
    // or lockMask after calling brush().
    stamp = {brushBytes, w, h, w / 2, pixels.width() - w, pixels.height() - h, 0.01f, nullptr};
  }
  std::vector<std::uint8_t> brushBytes;
  CustomStamp stamp;
};

TEST_F(CustomStampCase, MovesInsideTheTextureNeverOntoRowZero) {
  make(100, 100);
  brush(32, 32, 255);
  stamp.strength = 100.0f / 255.0f * 100.0f;  // t = 1: every touched pixel reaches the target
  // Centred on x = 5, a brush 32 wide would start at -11, so it is shifted to column 0. Vertically
  // it is shifted to row 1, not row 0, and therefore covers rows 1 to 32.
  pixels.stampCustom(5, 0, stamp, 0);
  std::set<Pixel> expected;
  for (int y = 1; y < 33; ++y)
    for (int x = 0; x < 32; ++x) expected.insert({x, y});
  EXPECT_EQ(pixelsWithAlphaOtherThan(255), expected);
}

TEST_F(CustomStampCase, BlendStepsTowardsTheTarget) {
  struct Case { float strength; std::uint8_t start, paint, expected; };
  // With brush alpha 255 and strength 0.01 the factor is 0.0255. From 255 towards 0 the step is
  // 6.5, giving 248.5, cut to 248; from 0 towards 128 it is 3.26, cut to 3. Results beyond 0 or
  // 255 are held at those ends.
  const Case cases[] = {
      {0.01f, 255, 0, 248},  {0.01f, 0, 128, 3},   {1.0f, 255, 0, 0},     // t 2.55 overshoots below 0
      {1.0f, 10, 128, 255},  // overshoots above 255
  };
  for (const Case& c : cases) {
    make(8, 8);
    pixels.fill({0, 0, 0, c.start});
    // Half of a one-pixel brush is 0, so the stamp lands exactly on (4, 4).
    brush(1, 1, 255);
    stamp.strength = c.strength;
    pixels.stampCustom(4, 4, stamp, c.paint);
    EXPECT_EQ(alphaAt(4, 4), c.expected) << c.strength << " " << int(c.start) << " -> " << int(c.paint);
  }
  EXPECT_EQ(blendAlpha(blendFactor(0.01f, 255), 0, 255), 6);
  // Close to the target the step is lost: 250 + 0.0255 * 5 is 250.13, which is cut back to 250.
  // Repeating a weak stamp therefore does not reach 255.
  EXPECT_EQ(blendAlpha(blendFactor(0.01f, 255), 250, 255), 250);
}

TEST_F(CustomStampCase, LockAreaLetsOnlyMarkedPixelsChange) {
  make(8, 8);
  brush(8, 8, 255);
  stamp.strength = 100.0f / 255.0f * 100.0f;
  std::vector<std::uint8_t> lock(8 * 8 * 4, 0);
  // The stamp holds a plain pointer into `lock`, so the vector must stay alive and unresized. The
  // change made to it below is seen by the second stamp without setting the pointer again.
  stamp.lockMask = lock.data();
  pixels.stampCustom(4, 4, stamp, 0);
  EXPECT_TRUE(pixelsWithAlphaOtherThan(255).empty());
  // The mask has four bytes per pixel like the layer; setting the first byte of (2, 3) is enough
  // to mark it.
  lock[(2 + 3 * 8) * 4] = 1;
  pixels.stampCustom(4, 4, stamp, 0);
  EXPECT_EQ(pixelsWithAlphaOtherThan(255), (std::set<Pixel>{{2, 3}}));
}

TEST(Coverage, ValueFromTransparentShare) {
  struct Case { int transparent, pixels; float value; };
  for (const Case c : {Case{0, 100, -100.0f}, Case{100, 100, 100.0f}, Case{50, 100, 0.0f}, Case{945, 1000, 89.0f}}) {
    // Transparent minus opaque pixels, as the layer counts them. For 945 of 1000 that is 945 - 55
    // = 890, or 89 percent. The second argument below is a byte count, hence the factor of four.
    const std::int32_t sum = c.transparent - (c.pixels - c.transparent);
    EXPECT_FLOAT_EQ(coverageValue(sum, std::size_t(c.pixels) * 4), c.value);
  }
  // Without pixels the share is zero divided by zero, which is reported as NaN and not as a
  // finished or empty layer.
  EXPECT_TRUE(std::isnan(coverageValue(0, 0)));
}

TEST(Coverage, ThresholdsByKind) {
  // Erasing counts as reached one point below its threshold: 89.0 passes for 90 and 88.9 does not.
  // Painting has no such margin and is reached at or below its threshold.
  EXPECT_TRUE(coverageReached(89.0f, 90.0f, true));
  EXPECT_FALSE(coverageReached(88.9f, 90.0f, true));
  EXPECT_TRUE(coverageReached(-80.0f, -80.0f, false));
  EXPECT_FALSE(coverageReached(-79.9f, -80.0f, false));
  // NaN must fail in both directions, or a layer without pixels would complete at once.
  EXPECT_FALSE(coverageReached(std::nanf(""), 0.0f, true));
  EXPECT_FALSE(coverageReached(std::nanf(""), 0.0f, false));
}

TEST_F(Layer, KeptCoverageSumFollowsEveryKindOfWrite) {
  make(50, 40);
  EXPECT_EQ(pixels.coverageSum(), -2000);
  pixels.zeroAlpha();
  EXPECT_EQ(pixels.coverageSum(), 2000);
  pixels.restoreAll();
  EXPECT_EQ(pixels.coverageSum(), -2000);
  pixels.stampCircle(25, 20, circleBrushOf(2), 0);
  // Each of the 11 stamped pixels goes from -1 to +1, so the sum rises by 22. Restoring them
  // brings alpha 200, which counts as opaque again.
  EXPECT_EQ(pixels.coverageSum(), -2000 + 22);
  pixels.eraseWithImage(25, 20, circleBrushOf(2));
  EXPECT_EQ(pixels.coverageSum(), -2000);
  // The sum kept up to date by the writes has to agree with the scanned one; a write that skips
  // the bookkeeping would make them drift apart.
  EXPECT_EQ(pixels.coverageSum(), pixels.scanCoverageSum());
}

}  // namespace
}  // namespace loom
