// Counting waste with the vacuum head and binning broken pieces.
#include "core/level_roster.h"
#include "tool_scene.h"
#include "tools/DustbinWork.h"
#include "tools/VacumeCollision.h"

namespace tooltest {
namespace {

// Provides heads that carry the collision behaviour and wastes lying in a row; the played level's
// controller lists the counted pieces. Time is measured in physics steps of 0.02 s, so the 0.3 s
// delay is fifteen steps.
class VacuumTest : public ToolScene {
 protected:
  eng::SceneObject& head(const std::string& name = "CollisionObj") {
    // Parked at x = -20, clear of the wastes that start at x = 0, so there is no contact until
    // suck moves the head.
    eng::SceneObject& h = sprite(name, {-20, 0, 0});
    h.get<eng::BoxCollider2D>()->isTrigger = true;
    h.add<loom::VacumeCollision>();
    return h;
  }
  std::vector<eng::SceneObject*> wastes(int n) {
    std::vector<eng::SceneObject*> out;
    // One unit wide and three apart, so a head placed on one piece touches no neighbour.
    for (int i = 0; i < n; ++i) out.push_back(&sprite("waste", {static_cast<float>(3 * i), 0, 0}, "Waste"));
    return out;
  }
  // Puts the head on the waste for a few physics steps.
  void suck(eng::SceneObject& h, const eng::SceneObject& waste) {
    h.localPosition = waste.localPosition;
    fixedSteps(2);
  }
};

TEST_F(VacuumTest, TheSeventhWasteEndsTheStageThreeTenthsLaterAndAnEighthDoesNothingMore) {
  StubLevel& level = playLevel(1);
  eng::SceneObject& h = head();
  auto pieces = wastes(8);
  for (int i = 0; i < 6; ++i) suck(h, *pieces[static_cast<std::size_t>(i)]);
  EXPECT_EQ(level.AllWastedObj.size(), 6u);

  h.localPosition = pieces[6]->localPosition;
  fixedSteps(1);
  // The collider goes in the step of the contact, so a head that stays on the piece can't count it
  // again.
  EXPECT_EQ(pieces[6]->get<eng::BoxCollider2D>(), nullptr);
  fixedSteps(14);  // 0.28 s after the contact
  EXPECT_EQ(level.count("VacumeOut"), 0);
  fixedSteps(1);
  EXPECT_EQ(level.count("VacumeOut"), 1);

  suck(h, *pieces[7]);
  // Thirty steps are 0.6 s, twice the delay, so a second call set off by the eighth piece would
  // have come by now.
  fixedSteps(30);
  EXPECT_EQ(level.AllWastedObj.size(), 8u);
  EXPECT_EQ(level.count("VacumeOut"), 1);
  EXPECT_EQ(pieces[7]->localScale, eng::Vec3(0, 0, 0));
}

TEST_F(VacuumTest, EachWasteShrinksAwayInThreeTenthsAndIsCountedOnce) {
  StubLevel& level = playLevel(1);
  eng::SceneObject& h = head();
  eng::SceneObject& waste = *wastes(1)[0];
  suck(h, waste);
  fixedSteps(16);
  EXPECT_EQ(level.AllWastedObj.size(), 1u);
  EXPECT_EQ(waste.localScale, eng::Vec3(0, 0, 0));
}

struct QuotaCase {
  int level;
  int quota;  // 0: waste only shrinks
};

class QuotaTest : public VacuumTest, public ::testing::WithParamInterface<QuotaCase> {};

TEST_P(QuotaTest, TheStageEndsExactlyAtTheLevelsQuota) {
  const auto [levelNumber, quota] = GetParam();
  StubLevel& level = playLevel(levelNumber);
  eng::SceneObject& h = head();
  const int pieces = quota ? quota : 8;
  auto all = wastes(pieces);
  for (int i = 0; i < pieces; ++i) {
    suck(h, *all[static_cast<std::size_t>(i)]);
    // Twenty steps outlast the 0.3 s delay, so an end set off by this piece shows before the next
    // one. With a quota of 6 the count is 0 after pieces 1 to 5 and 1 after the sixth; with a
    // quota of 0, i + 1 starts at 1 and matches nothing.
    fixedSteps(20);
    EXPECT_EQ(level.count("VacumeOut"), i + 1 == quota ? 1 : 0) << "after waste " << i + 1;
  }
  EXPECT_EQ(static_cast<int>(level.AllWastedObj.size()), quota);
  for (auto* w : all) EXPECT_EQ(w->localScale, eng::Vec3(0, 0, 0));
}

// Every level of the roster, with its quota written out rather than read from the roster.
const QuotaCase kQuotas[] = {{1, 7},  {2, 0},  {3, 0},  {4, 6},  {5, 12}, {6, 12}, {7, 0},  {8, 0},
                             {9, 0},  {10, 12}, {11, 0}, {12, 0}, {13, 7}, {14, 0}, {15, 0}, {16, 7},
                             {17, 0}, {18, 0}, {19, 7}, {20, 7}, {21, 7}, {22, 7}, {23, 7}, {24, 7}};

INSTANTIATE_TEST_SUITE_P(Levels, QuotaTest, ::testing::ValuesIn(kQuotas),
                         [](const auto& row) { return "Level" + std::to_string(row.param.level); });

// Ties the table to the roster in size and order, so a level added there fails here until it gets
// a row. The size is asserted first because the loop indexes both.
TEST(QuotaTable, CoversTheWholeRoster) {
  ASSERT_EQ(std::size(kQuotas), loom::levelRoster().size());
  for (std::size_t i = 0; i < std::size(kQuotas); ++i) EXPECT_EQ(kQuotas[i].level, loom::levelRoster()[i].level);
}

TEST_F(VacuumTest, AHeadWithAnotherNameOrAnotherTagIsIgnored) {
  StubLevel& level = playLevel(1);
  eng::SceneObject& wrongHead = head("Hose");
  eng::SceneObject& waste = *wastes(1)[0];
  // This tag differs from "Waste" in the case of one letter, so the match must be case-sensitive.
  eng::SceneObject& leaf = sprite("leaf", {6, 0, 0}, "waste");
  suck(wrongHead, waste);
  eng::SceneObject& h = head();
  suck(h, leaf);
  fixedSteps(20);
  EXPECT_NE(waste.get<eng::BoxCollider2D>(), nullptr);
  EXPECT_NE(leaf.get<eng::BoxCollider2D>(), nullptr);
  EXPECT_EQ(waste.localScale, eng::Vec3(1, 1, 1));
  EXPECT_TRUE(level.AllWastedObj.empty());
}

TEST_F(VacuumTest, TheStageEndWaitsWhileTheClockIsStopped) {
  StubLevel& level = playLevel(1);
  eng::SceneObject& h = head();
  for (auto* w : wastes(7)) suck(h, *w);
  // The last contact is at most two steps old, so the stage's end is still pending. Frames at time
  // scale 0 don't bring it on; once the clock runs again, 0.35 s covers what is left of the 0.3 s.
  engine().clock.setTimeScale(0);
  step(60);
  EXPECT_EQ(level.count("VacumeOut"), 0);
  engine().clock.setTimeScale(1);
  runSeconds(0.35);
  EXPECT_EQ(level.count("VacumeOut"), 1);
}

class DustbinTest : public ToolScene {
 protected:
  eng::SceneObject& bin(const std::string& name = "DustBin") {
    eng::SceneObject& b = sprite(name, {3, -4, 0}, "Untagged", 1, {2, 2});
    b.add<loom::DustbinWork>();
    return b;
  }
  eng::SceneObject& piece(eng::Vec3 at) {
    eng::SceneObject& p = tool("shard", at);
    p.tag = "Break";
    makeDraggable(p);
    return p;
  }
  // Drags a piece from where it lies onto the bin and holds it there.
  void dropIn(eng::SceneObject& p) {
    // The finger stays down when this returns, so the caller decides when to release. The two
    // physics steps let the bin meet the piece while it is held.
    press(p.position().xy());
    moveTo({3, -4});
    fixedSteps(2);
  }
};

TEST_F(DustbinTest, OnLevelTwentyTheThirdPieceBringsTheVacuumIn) {
  StubLevel& level = playLevel(20);
  eng::SceneObject& b = bin();
  eng::SceneObject* pieces[] = {&piece({-3, 2, 0}), &piece({0, 2, 0}), &piece({3, 2, 0})};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(level.count("VacumeCome"), 0);
    dropIn(*pieces[i]);
    release();
    // The bin takes the piece as its child and strips its drag behaviour and collider, so it can't
    // be picked up again.
    EXPECT_EQ(pieces[i]->parent(), &b);
    EXPECT_EQ(pieces[i]->get<loom::DragObjects>(), nullptr);
    EXPECT_EQ(pieces[i]->get<eng::BoxCollider2D>(), nullptr);
  }
  EXPECT_EQ(level.FillDustbin.size(), 3u);
  EXPECT_EQ(level.count("VacumeCome"), 1);
  runSeconds(1.1);
  for (auto* p : pieces) {
    EXPECT_EQ(p->localScale, eng::Vec3(0, 0, 0));
    EXPECT_NEAR(p->localPosition.y, -0.5f, 1e-4f);
  }
}

TEST_F(DustbinTest, AHeldPieceStopsFollowingTheFingerAndSkipsTheReleaseSteps) {
  playLevel(21);
  bin();
  eng::SceneObject& p = piece({-3, 2, 0});
  dropIn(p);
  moveTo({-4, 6});
  EXPECT_GT((p.position() - eng::Vec3(-4, 6, 0)).length(), 3.0f);
  release();
  // tool sets the order to 5; the 30 and the stopped idle motion are left over from the drag,
  // because the drag behaviour is gone before the finger lifts.
  EXPECT_EQ(p.get<eng::SpriteRenderer>()->sortingOrder, 30);
  EXPECT_FALSE(animationOn(p));
}

struct BinCase {
  int level;
  const char* binName;
  const char* pieceTag;
};

class IgnoredBinTest : public DustbinTest, public ::testing::WithParamInterface<BinCase> {};

TEST_P(IgnoredBinTest, PieceStaysDraggable) {
  const BinCase& c = GetParam();
  StubLevel& level = playLevel(c.level);
  bin(c.binName);
  eng::SceneObject& p = piece({-3, 2, 0});
  p.tag = c.pieceTag;
  dropIn(p);
  release();
  EXPECT_EQ(p.parent(), nullptr);
  EXPECT_NE(p.get<loom::DragObjects>(), nullptr);
  EXPECT_TRUE(level.FillDustbin.empty());
}

// Each row changes one condition of the level 20 case that works: the level (19 and 1), the bin's
// name, or the piece's tag.
INSTANTIATE_TEST_SUITE_P(Cases, IgnoredBinTest,
                         ::testing::Values(BinCase{19, "DustBin", "Break"}, BinCase{1, "DustBin", "Break"},
                                           BinCase{20, "Bin", "Break"}, BinCase{20, "DustBin", "Waste"}));

}  // namespace
}  // namespace tooltest
