// The stages that pick things up are over in seconds for a player who does not aim: the scrap
// picker dragged in straight passes across the carpet, and each broken piece dragged in a
// straight line onto the bin, at 8 world units a second, end their stage within 6 s of game time.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/level_roster.h"
#include "scenes/level_layout.h"
#include "scenes/level_scene_fixture.h"
#include "core/level_values.h"
#include "tools/DragObjects.h"

namespace {

using loom::StageChainController;

constexpr float kHandSpeed = 8;      // world units a second, held or in the air
constexpr float kPassSpacing = 2;    // between the straight passes over the carpet
constexpr float kPassMargin = 0.6f;  // passes turn this far inside the carpet's edges
constexpr double kStageSeconds = 6;
// Generous bound for moments that must come: a slide in, a sweep that never ends the stage.
constexpr double kPatience = 30;

class PickupStageSweep : public LevelSceneHarness {
 protected:
  // The hand moves in a straight line to `to`, one frame at a time; false if `done` held first.
  template <class Done>
  bool glide(eng::Vec2 to, bool held, const Done& done) {
    const float step = kHandSpeed * static_cast<float>(kDt);
    while (!done()) {
      const eng::Vec2 way = to - hand_;
      const float left = way.length();
      hand_ = left <= step ? to : hand_ + way * (step / left);
      moveHand(held);
      if (left <= step) return true;
    }
    return false;
  }
  void moveHand(bool held) {
    const eng::Vec3 s = engine().mainCamera()->worldToScreen({hand_.x, hand_.y, 0});
    pointerAtPixels({s.x, eng::kScreenHeight - s.y}, held);
    step();
  }

  // The carpet's woven body in world units: lower left and upper right corners.
  static std::pair<eng::Vec2, eng::Vec2> carpetBody(int level) {
    const loom::LevelSceneValues& v = loom::levelRow(level)->scene;
    const eng::Vec2 half{v.layerWidthPx() / loom::layout::kCarpetPixelsPerUnit / 2,
                         v.layerHeightPx() / loom::layout::kCarpetPixelsPerUnit / 2};
    const eng::Vec2 centre = loom::layout::kCarpetCentre.xy();
    return {centre - half, centre + half};
  }

  eng::Vec2 hand_;
};

std::vector<int> levelsOfChain(loom::Chain chain) {
  std::vector<int> levels;
  for (const loom::LevelRow& row : loom::levelRoster())
    if (row.chain == chain) levels.push_back(row.level);
  return levels;
}

eng::Vec2 colliderCentre(const eng::SceneObject& o) {
  eng::Vec2 c[4];
  o.get<eng::BoxCollider2D>()->corners(c);
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

TEST_F(PickupStageSweep, StraightPassesWithTheScrapPickerClearEveryPieceWithinSixSeconds) {
  for (int level : levelsOfChain(loom::Chain::Scrap)) {
    SCOPED_TRACE("level " + std::to_string(level));
    StageChainController* c = open(level);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(runUntil([&] { return c->Scrap && c->Scrap->get<loom::DragObjects>(); }, kPatience))
        << "the picker never became draggable";
    step();  // its drag behaviour has started
    auto finished = [&] { return !c->Scrap; };  // the picker vanishes when its stage ends
    const double start = engine().clock.time();
    hand_ = colliderCentre(*c->Scrap);
    moveHand(true);
    // From the carpet's near edge upwards, alternating left and right, until the stage ends.
    const auto [lo, hi] = carpetBody(level);
    bool rightwards = hand_.x < (lo.x + hi.x) / 2;
    for (float y = lo.y + kPassMargin; y < hi.y && !finished(); y += kPassSpacing) {
      const float from = rightwards ? lo.x + kPassMargin : hi.x - kPassMargin;
      const float to = rightwards ? hi.x - kPassMargin : lo.x + kPassMargin;
      glide({from, y}, true, finished);
      glide({to, y}, true, finished);
      rightwards = !rightwards;
    }
    const double took = engine().clock.time() - start;
    backend_.next.pointerHeld = false;
    step();
    ASSERT_TRUE(finished()) << "the sweep over the whole carpet left waste behind: "
                            << std::count_if(c->AllWastedObj.begin(), c->AllWastedObj.end(),
                                             [](const auto& w) { return w && w->activeInHierarchy(); })
                            << " pieces";
    EXPECT_LE(took, kStageSeconds);
  }
}

// A piece the picker only brushes past rides on in its jaws, with the pickup sound and a puff,
// and is gone about 0.3 s later; the picker grips while it holds one.
TEST_F(PickupStageSweep, APieceThePickerBrushesPastLiftsIntoItsJawsAndIsGoneInAboutAThirdOfASecond) {
  StageChainController* c = open(12);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(runUntil([&] { return c->Scrap && c->Scrap->get<loom::DragObjects>(); }, kPatience));
  step();
  eng::SceneObject& picker = *c->Scrap;
  const eng::SpritePtr openLook = picker.get<eng::SpriteRenderer>()->sprite;
  eng::SceneObject& piece = *c->AllWastedObj.front();
  const eng::Vec2 lay = piece.position().xy();
  hand_ = colliderCentre(picker);
  moveHand(true);
  // Level with the piece, then straight across it and well past.
  glide({lay.x + 3, lay.y}, true, [] { return false; });
  const int soundsBefore = backend_.silent.oneShots;
  glide({lay.x - 3, lay.y}, true, [&] { return piece.parent() == &picker; });
  const double touched = engine().clock.time();
  EXPECT_EQ(piece.parent(), &picker);
  EXPECT_TRUE(find("PickupPuff")->get<eng::ParticleSystem>()->isPlaying());
  EXPECT_EQ(backend_.silent.oneShots, soundsBefore + 1) << "the pickup sound";
  EXPECT_NE(picker.get<eng::SpriteRenderer>()->sprite, openLook) << "gripping";
  glide({lay.x - 3, lay.y}, true, [&] { return !piece.activeSelf(); });
  const double gone = engine().clock.time() - touched;
  EXPECT_FALSE(piece.activeSelf());
  EXPECT_NEAR(gone, 0.3, 0.05);
  EXPECT_GT((piece.position().xy() - lay).length(), 1) << "it went with the picker";
  EXPECT_EQ(std::count_if(c->AllWastedObj.begin(), c->AllWastedObj.end(), [&](const auto& w) { return w.get() == &piece; }), 0);
  step();
  EXPECT_EQ(picker.get<eng::SpriteRenderer>()->sprite, openLook) << "open again";
  backend_.next.pointerHeld = false;
  step();
}

TEST_F(PickupStageSweep, EachBrokenPieceDraggedStraightOntoTheBinEndsTheStageWithinSixSeconds) {
  for (int level : levelsOfChain(loom::Chain::Dustbin)) {
    SCOPED_TRACE("level " + std::to_string(level));
    StageChainController* c = open(level);
    ASSERT_NE(c, nullptr);
    eng::SceneObject& bin = *c->dUSTBIN;
    ASSERT_TRUE(runUntil([&] { return std::abs(bin.localPosition.x - 3.6f) < 0.01f; }, kPatience))
        << "the bin never arrived";
    auto finished = [&] { return c->FillDustbin.size() == 3; };
    const double start = engine().clock.time();
    hand_ = bin.position().xy();
    std::vector<eng::SceneObject*> pieces = engine().findAllWithTag("Break");
    ASSERT_EQ(pieces.size(), 3u);
    for (eng::SceneObject* piece : pieces) {
      glide(piece->position().xy(), false, finished);  // the hand goes to the piece in the air
      moveHand(true);
      // Towards the bin's middle until the piece jumps in.
      glide(colliderCentre(bin), true, [&] { return piece->parent() == &bin; });
      moveHand(false);
    }
    const double took = engine().clock.time() - start;
    ASSERT_TRUE(finished()) << c->FillDustbin.size() << " pieces in the bin";
    EXPECT_LE(took, kStageSeconds);
  }
}

// Until the first piece is in, a hand shows how: it takes a piece and carries it onto the bin,
// over and over; it keeps out of the way while a piece is held.
TEST_F(PickupStageSweep, AHandCarriesAPieceOntoTheBinUntilTheFirstPieceIsIn) {
  StageChainController* c = open(20);
  ASSERT_NE(c, nullptr);
  eng::SceneObject& bin = *c->dUSTBIN;
  eng::SceneObject& hand = *find("BinHint");
  auto shown = [&] { return hand.get<eng::SpriteRenderer>()->color.a; };
  ASSERT_TRUE(runUntil([&] { return shown() > 0.99f; }, kPatience)) << "the hand never showed";
  EXPECT_LT(std::abs(bin.localPosition.x - 3.6f), 0.01f) << "it waits for the bin";
  const auto pieces = engine().findAllWithTag("Break");
  const auto onAPiece = std::count_if(pieces.begin(), pieces.end(), [&](const eng::SceneObject* p) {
    return (p->position().xy() - hand.position().xy()).length() < 0.2f;
  });
  EXPECT_EQ(onAPiece, 1) << "it starts on a piece";
  EXPECT_TRUE(runUntil([&] { return (hand.position().xy() - bin.position().xy()).length() < 0.05f; }, 2))
      << "it never reached the bin";
  EXPECT_TRUE(runUntil([&] { return shown() > 0.99f; }, 3)) << "it showed once only";

  eng::SceneObject& piece = *pieces.front();
  hand_ = piece.position().xy();
  moveHand(true);
  moveHand(true);
  EXPECT_EQ(shown(), 0) << "in the way of a held piece";
  glide(colliderCentre(bin), true, [&] { return piece.parent() == &bin; });
  moveHand(false);
  EXPECT_EQ(c->FillDustbin.size(), 1u);
  EXPECT_FALSE(hand.activeInHierarchy()) << "still showing after the first piece went in";
}

}  // namespace
