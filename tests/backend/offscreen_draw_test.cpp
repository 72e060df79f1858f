// Off-screen drawing: the software renderer draws a DrawList into memory; read back and check pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/draw_fixtures.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/render/texture.h"

namespace eng {
namespace {

class OffscreenDraw : public ::testing::Test {
 protected:
  SdlBackend backend{SdlBackendOptions{.offscreen = true}};
  DrawList list;
  std::vector<std::uint8_t> screen;

  void drawAndRead() {
    backend.present(list);
    ASSERT_TRUE(backend.readScreen(screen));
    ASSERT_EQ(screen.size(), std::size_t{kScreenWidth} * kScreenHeight * 4);
  }
  Color32 at(int x, int y) const {
    const std::uint8_t* p = &screen[(static_cast<std::size_t>(y) * kScreenWidth + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

void expectNear(Color32 actual, Color32 expected, int tolerance = 3) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(OffscreenDraw, NothingToReadBeforeTheFirstFrame) {
  std::vector<std::uint8_t> pixels;
  EXPECT_FALSE(backend.readScreen(pixels));
}

TEST_F(OffscreenDraw, ClearColourAndSolidTrianglesInListOrder) {
  list.clearColor = {10, 20, 30, 255};
  list.commands.push_back(quad({100, 200, 300, 400}, {255, 0, 0, 255}));
  list.commands.push_back(quad({250, 300, 100, 100}, {0, 255, 0, 255}));
  drawAndRead();
  expectNear(at(5, 5), {10, 20, 30, 255}, 0);
  expectNear(at(0, kScreenHeight - 1), {10, 20, 30, 255}, 0);  // row 0 is the top: bottom is clear too
  expectNear(at(150, 250), {255, 0, 0, 255}, 0);
  expectNear(at(300, 350), {0, 255, 0, 255}, 0);  // drawn later, on top
  expectNear(at(99, 250), {10, 20, 30, 255}, 0);
  expectNear(at(150, 601), {10, 20, 30, 255}, 0);
}

TEST_F(OffscreenDraw, AlphaBlendsOverWhatIsBelow) {
  list.clearColor = {0, 0, 0, 255};
  list.commands.push_back(quad({0, 0, 400, 400}, {255, 0, 0, 255}));
  list.commands.push_back(quad({0, 0, 200, 400}, {0, 0, 255, 128}));
  list.commands.push_back(quad({200, 0, 200, 400}, {0, 0, 255, 0}));
  drawAndRead();
  expectNear(at(100, 100), {127, 0, 128, 255});
  expectNear(at(300, 100), {255, 0, 0, 255}, 0);  // fully transparent leaves the red
}

TEST_F(OffscreenDraw, VertexColoursAreInterpolated) {
  DrawCommand c = quad({0, 0, 1000, 100}, {0, 0, 0, 255});
  c.vertices[1].color = c.vertices[2].color = {255, 255, 255, 255};  // black left edge, white right edge
  list.commands.push_back(c);
  drawAndRead();
  EXPECT_LT(at(10, 50).r, 20);
  EXPECT_NEAR(at(500, 50).r, 128, 8);
  EXPECT_GT(at(990, 50).r, 235);
}

TEST_F(OffscreenDraw, TexturedQuadSamplesTexelsAndTintsThem) {
  auto texture = std::make_shared<Texture>(2, 2);
  texture->setPixel(0, 0, {255, 0, 0, 255});
  texture->setPixel(1, 0, {0, 255, 0, 255});
  texture->setPixel(0, 1, {0, 0, 255, 255});
  texture->setPixel(1, 1, {255, 255, 255, 255});
  texture->filter = FilterMode::Point;
  list.commands.push_back(quad({100, 100, 400, 400}, {255, 255, 255, 255}, texture.get()));
  list.commands.push_back(quad({600, 100, 400, 400}, {255, 128, 0, 255}, texture.get()));
  drawAndRead();
  expectNear(at(150, 150), {255, 0, 0, 255}, 0);
  expectNear(at(450, 150), {0, 255, 0, 255}, 0);
  expectNear(at(150, 450), {0, 0, 255, 255}, 0);  // v = 1 is the texture's last row, at the bottom
  expectNear(at(450, 450), {255, 255, 255, 255}, 0);
  expectNear(at(950, 450), {255, 128, 0, 255}, 2);  // white texel times the vertex tint
}

TEST_F(OffscreenDraw, TransparentTexelsShowTheBackground) {
  list.clearColor = {0, 0, 200, 255};
  auto texture = filledTexture(4, 4, {255, 255, 0, 0});
  texture->setPixel(0, 0, {255, 255, 0, 255});
  list.commands.push_back(quad({0, 0, 400, 400}, {255, 255, 255, 255}, texture.get()));
  drawAndRead();
  expectNear(at(50, 50), {255, 255, 0, 255}, 0);
  expectNear(at(300, 300), {0, 0, 200, 255}, 0);
}

TEST_F(OffscreenDraw, OnlyTheDirtyRectangleIsUploadedAgain) {
  auto texture = filledTexture(8, 8, {255, 0, 0, 255});
  list.commands.push_back(quad({0, 0, 800, 800}, {255, 255, 255, 255}, texture.get()));
  drawAndRead();
  expectNear(at(50, 50), {255, 0, 0, 255}, 0);

  // Blue everywhere on the CPU without marking it, then green through a marked rectangle:
  // the GPU copy must show the green rectangle at its place and keep the old red elsewhere.
  std::vector<std::uint8_t> green(texture->raw().size());
  for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  for (std::size_t i = 0; i < texture->raw().size(); i += 4) texture->rawMutable()[i + 2] = 255;
  texture->loadRawRect(green, {2, 3, 4, 2});
  drawAndRead();
  expectNear(at(250, 350), {0, 255, 0, 255}, 0);   // texel (2, 3)
  expectNear(at(550, 450), {0, 255, 0, 255}, 0);   // texel (5, 4)
  expectNear(at(150, 350), {255, 0, 0, 255}, 0);   // texel (1, 3): outside, not uploaded
  expectNear(at(650, 450), {255, 0, 0, 255}, 0);   // texel (6, 4)
  expectNear(at(250, 550), {255, 0, 0, 255}, 0);   // texel (2, 5)

  // A rectangle marked after writes in place goes up as it stands on the CPU.
  texture->applyRect({6, 4, 1, 1});
  drawAndRead();
  expectNear(at(650, 450), {255, 0, 255, 255}, 0);  // texel (6, 4)
  expectNear(at(150, 350), {255, 0, 0, 255}, 0);    // texel (1, 3): still not uploaded

  texture->apply();
  drawAndRead();
  expectNear(at(150, 350), {255, 0, 255, 255}, 0);  // now everything is uploaded
}

TEST_F(OffscreenDraw, IdleTexturesAreReleasedAndUploadedWholeWhenDrawnAgain) {
  auto texture = filledTexture(4, 4, {0, 255, 0, 255});
  list.commands.push_back(quad({0, 0, 400, 400}, {255, 255, 255, 255}, texture.get()));
  drawAndRead();
  EXPECT_EQ(backend.cachedTextureCount(), 1u);

  const DrawList empty;
  for (int i = 0; i < 301; ++i) backend.present(empty);
  EXPECT_EQ(backend.cachedTextureCount(), 0u);

  for (std::size_t i = 0; i < texture->raw().size(); i += 4) texture->rawMutable()[i] = 255;  // unmarked
  drawAndRead();
  expectNear(at(200, 200), {255, 255, 0, 255}, 0);
}

// A texture that is gone cannot be drawn again: its copy goes at the end of the next frame, not
// after the idle frames, while the copy of one still held stays.
TEST_F(OffscreenDraw, CopiesOfTexturesThatAreGoneAreReleasedAtOnce) {
  auto kept = filledTexture(4, 4, {0, 255, 0, 255});
  auto gone = filledTexture(8, 8, {255, 0, 0, 255});
  list.commands = {quad({0, 0, 100, 100}, {255, 255, 255, 255}, kept.get()),
                   quad({100, 0, 100, 100}, {255, 255, 255, 255}, gone.get())};
  backend.present(list);
  EXPECT_EQ(backend.cachedTextureCount(), 2u);

  gone.reset();
  list.commands.clear();
  backend.present(list);
  EXPECT_EQ(backend.cachedTextureCount(), 1u);
  EXPECT_EQ(backend.cachedTextureBytes(), 16u * 4u);
}

// Quick scene changes must not pile up copies: the first frame of a new scene keeps only what it draws.
TEST_F(OffscreenDraw, TheFirstFrameOfANewSceneFreesTheCopiesItDoesNotDraw) {
  auto shared = filledTexture(4, 4, {0, 255, 0, 255});
  auto leaving = filledTexture(8, 8, {255, 0, 0, 255});
  list.commands = {quad({0, 0, 100, 100}, {255, 255, 255, 255}, shared.get()),
                   quad({100, 0, 100, 100}, {255, 255, 255, 255}, leaving.get())};
  backend.present(list);
  EXPECT_EQ(backend.cachedTextureCount(), 2u);
  EXPECT_EQ(backend.cachedTextureBytes(), (16u + 64u) * 4u);

  list.commands.pop_back();
  backend.present(list);
  EXPECT_EQ(backend.cachedTextureCount(), 2u) << "same scene: the idle copy may stay a while";
  ++list.sceneLoads;
  backend.present(list);
  EXPECT_EQ(backend.cachedTextureCount(), 1u) << "the next scene keeps what it draws";
  EXPECT_EQ(backend.cachedTextureBytes(), 16u * 4u);
}

TEST(TextureCopyBudget, LeastRecentlyDrawnCopiesGoFirstButNeverOnesOfTheFrameBeingDrawn) {
  constexpr std::size_t kTextureBytes = 8 * 8 * 4;
  SdlBackend backend{SdlBackendOptions{.offscreen = true, .textureBudgetBytes = 3 * kTextureBytes}};
  std::vector<TexturePtr> textures;
  for (int i = 0; i < 5; ++i) textures.push_back(filledTexture(8, 8, {255, 255, 255, 255}));
  DrawList list;
  for (const TexturePtr& t : textures) {
    list.commands = {quad({0, 0, 10, 10}, {255, 255, 255, 255}, t.get())};
    backend.present(list);
    EXPECT_LE(backend.cachedTextureBytes(), 3 * kTextureBytes);
  }
  EXPECT_EQ(backend.cachedTextureCount(), 3u);
  // A frame that draws all five keeps all five, over the budget: it needs them.
  list.commands.clear();
  for (const TexturePtr& t : textures) list.commands.push_back(quad({0, 0, 10, 10}, {255, 255, 255, 255}, t.get()));
  backend.present(list);
  EXPECT_EQ(backend.cachedTextureCount(), 5u);
}

TEST_F(OffscreenDraw, FilterModeChoosesNearestOrSmoothSampling) {
  auto texture = std::make_shared<Texture>(2, 1);
  texture->setPixel(0, 0, {0, 0, 0, 255});
  texture->setPixel(1, 0, {255, 255, 255, 255});
  texture->filter = FilterMode::Point;
  list.commands.push_back(quad({0, 0, 1000, 100}, {255, 255, 255, 255}, texture.get()));
  drawAndRead();
  EXPECT_EQ(at(400, 50).r, 0);
  EXPECT_EQ(at(600, 50).r, 255);
  texture->filter = FilterMode::Bilinear;  // switching needs no new upload
  drawAndRead();
  EXPECT_GT(at(400, 50).r, 30);
  EXPECT_NEAR(at(500, 50).r, 128, 20);
  EXPECT_LT(at(600, 50).r, 225);
}

TEST_F(OffscreenDraw, TextDrawsInsideItsBoxOnly) {
  list.clearColor = {0, 0, 0, 255};
  DrawCommand text;
  text.kind = DrawCommand::Kind::Text;
  text.text = "Loomshine 123";
  text.fontSize = 64;
  text.textColor = {255, 255, 255, 255};
  text.box = {100, 500, 800, 200};
  list.commands.push_back(text);
  drawAndRead();
  int inside = 0, outside = 0;
  for (int y = 0; y < kScreenHeight; y += 2) {
    for (int x = 0; x < kScreenWidth; x += 2) {
      if (at(x, y).r < 128) continue;
      (text.box.contains({static_cast<float>(x), static_cast<float>(y)}) ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

TEST_F(OffscreenDraw, LeftAlignedTextStartsAtTheBoxAndIsCentredVertically) {
  list.clearColor = {0, 0, 0, 255};
  DrawCommand text;
  text.kind = DrawCommand::Kind::Text;
  text.text = "Go";
  text.fontSize = 80;
  text.align = TextAlign::Left;
  text.box = {100, 1000, 900, 300};
  list.commands.push_back(text);
  drawAndRead();
  int minX = kScreenWidth, minY = kScreenHeight, maxY = 0;
  for (int y = 1000; y < 1300; ++y) {
    for (int x = 100; x < 1000; ++x) {
      if (at(x, y).r < 128) continue;
      minX = std::min(minX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  EXPECT_LT(minX, 120);
  EXPECT_NEAR((minY + maxY) / 2, 1150, 20);
}

}  // namespace
}  // namespace eng
