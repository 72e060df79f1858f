// What the drawer leaves out and keeps: layers nobody can see, frames that show the last
// picture again, the settled layer of draws that stay the same, the changed rectangles redrawn
// into a window that keeps its framebuffer. Each must leave every pixel as drawing the whole
// list would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "backend/draw_fixtures.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/render/texture.h"

namespace eng {
namespace {

constexpr Rect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};
constexpr Color32 kOpaqueWhite{255, 255, 255, 255};

std::vector<std::uint8_t> drawnAlone(const DrawList& list) {
  SdlBackend fresh({.offscreen = true});
  fresh.present(list);
  std::vector<std::uint8_t> screen;
  EXPECT_TRUE(fresh.readScreen(screen));
  return screen;
}

TEST(ClippedTriangleArea, CountsOnlyThePartInsideTheScreen) {
  struct Case {
    Vec2 a, b, c;
    double area;
  } cases[] = {
      {{10, 10}, {110, 10}, {10, 110}, 5000},            // inside
      {{-100, 0}, {100, 0}, {-100, 200}, 10000 - 5000},  // the left half cut away: 20000 - 10000 - 5000
      {{-50, -50}, {-10, -50}, {-50, -10}, 0},           // wholly outside
      {{0, 0}, {4000, 0}, {0, 4000}, 1080.0 * 1920},     // holds the whole screen
      {{5, 5}, {50, 50}, {95, 95}, 0},                   // a line
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(clippedTriangleArea(c.a, c.b, c.c, kScreenWidth, kScreenHeight), c.area, 1e-6)
        << "(" << c.a.x << ", " << c.a.y << ") (" << c.b.x << ", " << c.b.y << ") (" << c.c.x << ", " << c.c.y << ")";
  }
}

class DrawerCuts : public ::testing::Test {
 protected:
  SdlBackend backend{SdlBackendOptions{.offscreen = true}};
  DrawList list;
  std::vector<std::uint8_t> screen;

  const FrameStats& draw() {
    backend.present(list);
    EXPECT_TRUE(backend.readScreen(screen));
    return backend.frameStats();
  }
};

TEST_F(DrawerCuts, WhatCannotBeSeenIsNotDrawnAndChangesNoPixel) {
  auto opaque = filledTexture(4, 4, {10, 200, 30, 255});
  auto clear = filledTexture(4, 4, {200, 10, 30, 0});
  auto half = filledTexture(4, 4, {200, 10, 30, 128});
  struct Case {
    const char* what;
    std::vector<DrawCommand> commands;
    int drawCalls;
  } cases[] = {
      {"under an opaque full-screen texture",
       {quad({100, 100, 200, 200}, kOpaqueWhite), quad(kWholeScreen, kOpaqueWhite, opaque.get()),
        quad({50, 50, 20, 20}, {0, 0, 255, 255})},
       2},
      {"under an opaque full-screen colour", {quad({100, 100, 200, 200}, {9, 9, 9, 255}), quad(kWholeScreen, {1, 2, 3, 255})}, 1},
      {"zero alpha everywhere", {quad({100, 100, 200, 200}, {255, 0, 0, 0})}, 0},
      {"a fully transparent texture", {quad({100, 100, 200, 200}, kOpaqueWhite, clear.get())}, 0},
      {"wholly off the screen", {quad({-300, 100, 200, 200}, kOpaqueWhite), quad({100, 2000, 50, 50}, kOpaqueWhite)}, 0},
      // These must stay: half-transparent pixels, and a tinted cover, show what is below.
      {"under a half-transparent full-screen texture",
       {quad({100, 100, 200, 200}, kOpaqueWhite), quad(kWholeScreen, kOpaqueWhite, half.get())},
       2},
      {"under a full-screen quad of translucent colour",
       {quad({100, 100, 200, 200}, kOpaqueWhite), quad(kWholeScreen, {0, 0, 0, 254})},
       2},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    list.commands = c.commands;
    EXPECT_EQ(draw().drawCalls, c.drawCalls);
    EXPECT_TRUE(screen == drawnAlone(list)) << "the frame differs from the whole list drawn";
    list.commands.clear();
    draw();  // the next case starts from another picture
  }
}

TEST_F(DrawerCuts, AFrameThatShowsTheLastPictureIsNotDrawnAgain) {
  auto texture = filledTexture(8, 8, {40, 80, 120, 255});
  list.commands = {quad({0, 0, 400, 400}, kOpaqueWhite, texture.get()), quad({500, 500, 100, 100}, {250, 0, 0, 255})};
  EXPECT_TRUE(draw().changed);
  EXPECT_FALSE(draw().changed);
  EXPECT_EQ(backend.frameStats().drawCalls, 0);
  // A new texel, a moved vertex, a new tint and a new clear colour are each a new picture.
  texture->setPixel(0, 0, {255, 255, 0, 255});
  texture->applyRect({0, 0, 1, 1});
  EXPECT_TRUE(draw().changed);
  EXPECT_TRUE(screen == drawnAlone(list));
  list.commands[1].vertices[2].pos.x += 1;
  EXPECT_TRUE(draw().changed);
  list.commands[1].vertices[0].color.g = 9;
  EXPECT_TRUE(draw().changed);
  list.clearColor = {1, 2, 3, 255};
  EXPECT_TRUE(draw().changed);
  EXPECT_FALSE(draw().changed);
  EXPECT_TRUE(screen == drawnAlone(list)) << "the picture kept is not the last list's";
}

TEST_F(DrawerCuts, DrawsThatStaySettleIntoOneLayerThatTheirChangesUndo) {
  auto floor = filledTexture(16, 16, {90, 60, 30, 255});
  auto carpet = filledTexture(16, 16, {20, 120, 200, 200});
  auto moving = filledTexture(4, 4, {250, 250, 250, 255});
  list.commands = {quad(kWholeScreen, kOpaqueWhite, floor.get()), quad({100, 300, 800, 1200}, kOpaqueWhite, carpet.get()),
                   quad({0, 0, 50, 50}, kOpaqueWhite, moving.get())};
  auto frame = [&](int i) {
    list.commands[2] = quad({static_cast<float>(i * 7 % 900), 600, 50, 50}, kOpaqueWhite, moving.get());
    return draw();
  };
  int i = 0;
  while (i < kSettleFrames) EXPECT_EQ(frame(i++).copiedPixels, 0) << "frame " << i;
  // The floor and the carpet now come from the settled layer, drawn in the first of these frames
  // only: one draw call is left.
  for (int k = 0; k < 3; ++k) {
    const FrameStats& stats = frame(i++);
    EXPECT_EQ(stats.copiedPixels, double{kScreenWidth} * kScreenHeight);
    EXPECT_EQ(stats.drawCalls, k == 0 ? 3 : 1);
    EXPECT_TRUE(screen == drawnAlone(list)) << "frame " << i;
  }
  // A texel of the carpet changes: the layer is drawn again, the new texel shows.
  carpet->setPixel(8, 8, {255, 0, 0, 255});
  carpet->applyRect({8, 8, 1, 1});
  EXPECT_EQ(frame(i++).copiedPixels, 0);
  EXPECT_TRUE(screen == drawnAlone(list));
  // So does a texel of the floor, the opaque layer that covers the screen.
  for (int k = 0; k < kSettleFrames + 2; ++k) frame(i++);
  EXPECT_GT(backend.frameStats().copiedPixels, 0);
  floor->setPixel(3, 3, {0, 255, 0, 255});
  floor->applyRect({3, 3, 1, 1});
  EXPECT_EQ(frame(i++).copiedPixels, 0);
  EXPECT_TRUE(screen == drawnAlone(list));
  // The carpet moves: the same.
  for (int k = 0; k < kSettleFrames + 2; ++k) frame(i++);
  EXPECT_GT(backend.frameStats().copiedPixels, 0);
  list.commands[1] = quad({110, 300, 800, 1200}, kOpaqueWhite, carpet.get());
  EXPECT_EQ(frame(i++).copiedPixels, 0);
  EXPECT_TRUE(screen == drawnAlone(list));
}

class ChangedRects : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!kGlWindows) GTEST_SKIP() << "no GL windows in the sanitizer build";
  }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
  int width() const { return GetParam(); }
  int height() const { return GetParam() * kScreenHeight / kScreenWidth; }
  // Presents the list on the kept window and on a fresh one; their framebuffers must match.
  const FrameStats& frame(SdlBackend& kept, const DrawList& list) {
    kept.present(list);
    SdlBackend fresh(glWindow(width(), height()));
    fresh.present(list);
    std::vector<std::uint8_t> a, b;
    int w = 0, h = 0;
    EXPECT_TRUE(kept.readWindow(a, w, h));
    EXPECT_TRUE(fresh.readWindow(b, w, h));
    EXPECT_TRUE(a == b) << "the kept window differs from the whole list drawn";
    return kept.frameStats();
  }
};

TEST_P(ChangedRects, OnlyWhatChangedIsDrawnAgainAndEveryPixelIsAsTheWholeListDraws) {
  SdlBackend kept(glWindow(width(), height()));
  auto floor = filledTexture(16, 16, {90, 60, 30, 255});
  floor->setPixel(3, 5, {200, 200, 40, 255});  // texels of their own: a shifted copy shows
  auto sprite = filledTexture(8, 8, {250, 250, 250, 255});
  sprite->setPixel(2, 2, {0, 0, 200, 255});
  sprite->filter = FilterMode::Bilinear;
  DrawList list;
  list.commands = {quad(kWholeScreen, kOpaqueWhite, floor.get()), quad({101.5f, 300, 80, 80}, kOpaqueWhite, sprite.get()),
                   quad({600, 900, 120, 60}, {40, 200, 90, 255}), quad(kWholeScreen, {0, 0, 0, 120})};
  frame(kept, list);
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"a sprite under a translucent shade moves by a fraction of a pixel",
       [&] { list.commands[1] = quad({104.25f, 303, 80, 80}, kOpaqueWhite, sprite.get()); }},
      {"a sprite moves far", [&] { list.commands[1] = quad({700, 1500, 80, 80}, kOpaqueWhite, sprite.get()); }},
      {"a colour changes", [&] { list.commands[2].vertices[0].color = {250, 20, 20, 255}; }},
      {"a draw goes", [&] { list.commands.erase(list.commands.begin() + 2); }},
      {"a draw comes", [&] { list.commands.insert(list.commands.begin() + 1, quad({20, 20, 60, 500}, {9, 9, 250, 200})); }},
      {"two draws change places", [&] { std::swap(list.commands[1], list.commands[2]); }},
      {"a text comes", [&] {
         DrawCommand text;
         text.kind = DrawCommand::Kind::Text;
         text.text = "Shine";
         text.box = {300, 1200, 400, 100};
         list.commands.push_back(text);
       }},
      {"a texel of the sprite changes", [&] {
         sprite->setPixel(5, 5, {255, 0, 255, 255});
         sprite->applyRect({5, 5, 1, 1});
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const FrameStats& stats = frame(kept, list);
    EXPECT_TRUE(stats.changed);
    EXPECT_LT(stats.redrawnPixels, double{kScreenWidth} * kScreenHeight / 4) << "more than the change was drawn again";
  }
  // The clear colour changes every pixel.
  list.clearColor = {1, 2, 3, 255};
  list.commands.erase(list.commands.begin());
  EXPECT_EQ(frame(kept, list).redrawnPixels, double{kScreenWidth} * kScreenHeight);
}

INSTANTIATE_TEST_SUITE_P(WindowWidths, ChangedRects, ::testing::Values(1080, 540));

}  // namespace
}  // namespace eng
