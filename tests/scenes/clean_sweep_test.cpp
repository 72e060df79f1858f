// The blower stage's clean look comes in where the air blows while the stage moves on, stays off
// the parts of the picture outside the carpet, and is whole when the stage ends; what is still to
// dry shows until then.
#include <gtest/gtest.h>

#include "platform/backend/headless/null_backend.h"
#include "platform/engine.h"
#include "scenes/clean_sweep.h"

namespace {

constexpr int kW = 40, kH = 20;        // a 4 x 2 unit picture at 10 pixels per unit
constexpr int kOutsideFromColumn = 36;  // the picture is transparent from here to its right edge

eng::SpritePtr picture() {
  auto texture = std::make_shared<eng::Texture>(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) texture->setPixel(x, y, {200, 180, 90, static_cast<std::uint8_t>(x < kOutsideFromColumn ? 255 : 0)});
  return eng::makeSprite(texture, 10);
}

class CleanSweepTest : public ::testing::Test {
 protected:
  eng::NullBackend backend;
  eng::Engine engine{backend};
  eng::SceneObject& clean = engine.create("CleanCarpet");
  eng::SceneObject& blower = engine.create("Blur");
  eng::SpriteRenderer* progress = nullptr;
  eng::SpriteRenderer* rest = nullptr;
  eng::SpriteRenderer* swept = nullptr;
  eng::SpriteRenderer* wet = nullptr;
  eng::SpriteRenderer* damp = nullptr;

  void SetUp() override {
    eng::SpritePtr look = picture();
    progress = &clean.add<eng::SpriteRenderer>();
    progress->sprite = look;
    progress->color = {1, 1, 1, 0};
    rest = &engine.create("CleanRest", &clean).add<eng::SpriteRenderer>();
    rest->sprite = look;
    swept = &engine.create("CleanSwept", &clean).add<eng::SpriteRenderer>();
    swept->sprite = picture();
    wet = &engine.create("CleanWet", &clean).add<eng::SpriteRenderer>();
    wet->sprite = picture();
    damp = &engine.create("CleanDamp", &clean).add<eng::SpriteRenderer>();
    damp->sprite = look;
    auto& sweep = clean.add<loom::CleanSweep>();
    sweep.blower = blower.ref();
    sweep.airRadius = 0.5f;
    sweep.rest = rest->ref<eng::SpriteRenderer>();
    sweep.swept = swept->ref<eng::SpriteRenderer>();
    sweep.wet = wet->ref<eng::SpriteRenderer>();
    sweep.damp = damp->ref<eng::SpriteRenderer>();
  }

  // Frames with the blower at `at`; the stage moves on in each when `blowing`.
  void frames(int n, eng::Vec2 at, bool blowing) {
    blower.localPosition = {at.x, at.y, 0};
    for (int i = 0; i < n; ++i) {
      if (blowing) progress->color.a += 0.004f;
      engine.step(1.0 / 60);
    }
  }
  int shown(int x, int y) const { return swept->sprite->texture->pixel(x, y).a; }
  int stillWet(int x, int y) const { return wet->sprite->texture->pixel(x, y).a; }
};

TEST_F(CleanSweepTest, TheLookComesInUnderTheAirAloneAndOnlyWhileTheStageMovesOn) {
  frames(1, {0, 0}, false);
  EXPECT_EQ(shown(20, 10), 0) << "nothing shows before the air has blown";
  frames(30, {1, 0.5f}, false);
  EXPECT_EQ(shown(30, 5), 0) << "the blower held still off the stage brightens nothing";

  frames(15, {1, 0.5f}, true);  // a quarter of a second over the upper right
  EXPECT_EQ(shown(30, 5), 255);
  EXPECT_EQ(shown(10, 15), 0) << "the lower left has not been blown";
  EXPECT_EQ(shown(30, 15), 0) << "row 0 is the top";

  frames(15, {-1, -0.5f}, true);
  EXPECT_EQ(shown(10, 15), 255);
  EXPECT_EQ(shown(30, 5), 255) << "what the air has passed stays clean";
}

TEST_F(CleanSweepTest, NothingShowsOutsideTheCarpet) {
  frames(30, {1.75f, 0}, true);
  EXPECT_EQ(shown(35, 10), 255);
  EXPECT_EQ(shown(37, 10), 0);
}

TEST_F(CleanSweepTest, TheRestComesInOverTheLastHalfOfTheStageAndIsWholeAtItsEnd) {
  struct Case {
    float progress, shown;
  };
  for (const Case& c : {Case{0, 0}, Case{0.5f, 0}, Case{0.99f, 1}, Case{1.2f, 1}}) {
    SCOPED_TRACE(c.progress);
    progress->color.a = c.progress;
    frames(1, {10, 10}, false);
    EXPECT_FLOAT_EQ(rest->color.a, c.shown);
  }
  progress->color.a = 0.75f;
  frames(1, {10, 10}, false);
  EXPECT_GT(rest->color.a, 0.2f);
  EXPECT_LT(rest->color.a, 0.8f);
}

// What is left to dry stays in sight until the stage ends: the wet look wherever the air has not
// passed, gone where it has; a lighter sheen over the whole carpet that fades only as the stage
// moves on, so that a carpet blown over once does not look done; and both gone at the end.
TEST_F(CleanSweepTest, WhatIsStillWetShowsUntilTheStageEnds) {
  const int wetAlpha = static_cast<int>(loom::CleanSweep::kWetAlpha * 255 + 0.5f);
  frames(1, {10, 10}, false);
  EXPECT_EQ(stillWet(10, 15), wetAlpha) << "all wet before the air has blown";
  EXPECT_EQ(stillWet(37, 10), 0) << "nothing outside the carpet";
  frames(60, {10, 10}, false);
  const float sheen = damp->color.a;
  EXPECT_NEAR(sheen, loom::CleanSweep::dampShown(0), 1e-6f) << "the sheen has come in";

  frames(15, {1, 0.5f}, true);  // the air dries the upper right
  EXPECT_EQ(stillWet(30, 5), 0);
  EXPECT_EQ(stillWet(10, 15), wetAlpha) << "the lower left is still wet";
  EXPECT_LT(damp->color.a, sheen);
  EXPECT_GT(damp->color.a, 0.8f * sheen) << "one pass leaves the sheen";
  EXPECT_FLOAT_EQ(wet->color.a, 1);

  progress->color.a = 0.99f;  // the stage's end
  frames(1, {10, 10}, false);
  EXPECT_FLOAT_EQ(damp->color.a, 0);
  EXPECT_FLOAT_EQ(wet->color.a, 0) << "the last of the wet goes with the rest";
}

}  // namespace
