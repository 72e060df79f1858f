// Every level's scene: its controller is made for the level's row and named after it, every field
// its chain uses is set, each dirt layer knows the end it posts, and the tools, layers and pieces
// carry what their behaviours look for.
#include <gtest/gtest.h>

#include "canvas/TavrinMasking.h"
#include "core/game_session.h"
#include "core/scene_names.h"
#include "level/level_fields.h"
#include "scenes/level_scene_fixture.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "tools/DragObjects.h"
#include "tools/NozelCollision.h"
#include "tools/NozelCollision3.h"
#include "tools/WaterSaprayCollision.h"
#include "tools/tool_levels.h"
#include "core/level_roster.h"

namespace {

using loom::LevelController;
using loom::StageChainController;

class LevelScenes : public LevelSceneHarness {};

TEST_F(LevelScenes, EachLevelBuildsItsControllerWithEveryFieldItsChainUsesSetAndItsLayersEnds) {
  for (const loom::LevelRow& row : loom::levelRoster()) {
    const int level = row.level;
    SCOPED_TRACE("level " + std::to_string(level));
    StageChainController* c = open(level);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->levelNumber(), level);
    EXPECT_EQ(loom::game(engine()).manager.CarpetsSelection, level);
    EXPECT_TRUE(loom::unsetFields(*c).empty()) << loom::unsetFields(*c).front();
    EXPECT_FALSE(log().contains(eng::LogLevel::Error, "unset"));
    EXPECT_EQ(c->row().controller, level == 1 ? std::string("GeneralCarpetScript") : "GeneralCarpet" + std::to_string(level) + "Script");
    const auto ends = [&](const LevelController::ObjectRef& layer) { return layer->get<loom::TavrinMasking>()->endsStage; };
    EXPECT_EQ(ends(c->MaskingDust), loom::Operation::BrushOut);
    EXPECT_EQ(ends(c->MaskingWater), loom::Operation::WiperOut);
    if (row.chain == loom::Chain::Soap) EXPECT_EQ(ends(c->MaskingSoap), loom::Operation::VacumeOut);
    if (row.chain == loom::Chain::SoapMachine) EXPECT_EQ(ends(c->MaskSoap), loom::Operation::SoapMachioneWorkOut);
  }
  const int last = loom::levelRoster().back().level;
  EXPECT_NE(loom::levelController(engine(), last), nullptr);
  EXPECT_EQ(loom::levelController(engine(), last - 1), nullptr) << "the scene of the level before has gone";
}

TEST_F(LevelScenes, TheCheckNamesAFieldTheChainUsesAndIgnoresFieldsOfOtherChains) {
  StageChainController* machine = open(4);
  ASSERT_NE(machine, nullptr);
  machine->SoapMoveObj = {};
  machine->Stars[2] = {};
  EXPECT_EQ(loom::unsetFields(*machine), (std::vector<std::string>{"SoapMoveObj", "Stars[2]"}));

  StageChainController* first = open(1);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->SoapMoveObj) << "level 1 has no soap machine";
  EXPECT_TRUE(loom::unsetFields(*first).empty());
  first->Ketchup = {};
  EXPECT_EQ(loom::unsetFields(*first), std::vector<std::string>{"Ketchup"});
}

TEST_F(LevelScenes, ToolsAndLayersCarryTheNamesKindsAndHandlersOfTheirLevels) {
  struct Case {
    int level;
    const char* firstPart;  // the draggable part the chain's first tool stage uses, by name
    const char* paintedLayer;
  };
  const Case cases[] = {{2, "UpperSide", "MaskingSoap"}, {3, "UpperSide", "MaskingSoap"},
                        {5, "SoapUpperSide", "MaskSoap"}, {12, "Scrap", nullptr}, {20, "DustBin", nullptr}};
  for (const Case& k : cases) {
    SCOPED_TRACE("level " + std::to_string(k.level));
    StageChainController* c = open(k.level);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(find(k.firstPart), nullptr);
    if (k.paintedLayer) {
      eng::SceneObject* layer = find(k.paintedLayer);
      ASSERT_NE(layer, nullptr);
      auto* canvas = layer->get<loom::TavrinMasking>();
      ASSERT_NE(canvas, nullptr);
      EXPECT_FALSE(canvas->IsRemove) << "the soap layer is painted in";
      EXPECT_EQ(canvas->objectToFollow.get(), find(k.firstPart));
      EXPECT_FALSE(layer->activeSelf());
      ASSERT_NE(find(k.firstPart)->child(3), nullptr) << "the working look shown while held";
      EXPECT_TRUE(c->BubbleParticle);
    }
  }
  open(3);
  EXPECT_NE(find("Nozzle")->get<loom::NozelCollision3>(), nullptr);
  EXPECT_EQ(find("WaterLayer")->tag, "Untagged") << "the nozzle levels wash the foam, not the film";
  EXPECT_EQ(find("Soap")->tag, "water");
  open(9);
  EXPECT_NE(find("Nozzle")->get<loom::NozelCollision>(), nullptr);
  open(6);
  EXPECT_NE(find("Nozzle")->get<loom::WaterSaprayCollision>(), nullptr);
  EXPECT_FALSE(find("SmallPapers")->get<eng::BoxCollider2D>()->enabled());
  EXPECT_FALSE(find("FeetDirt")->get<eng::BoxCollider2D>()->enabled());
  open(5);
  EXPECT_EQ(find("SmallPapers"), nullptr) << "level 5 washes its foam only";

  StageChainController* scrap = open(15);
  EXPECT_EQ(scrap->AllWastedObj.size(), engine().findAllWithTag("Waste").size());
  ASSERT_NE(find("Blur")->child(3), nullptr);
  EXPECT_NE(find("Blur")->child(3)->get<eng::ParticleSystem>(), nullptr);

  open(22);
  const auto pieces = engine().findAllWithTag("Break");
  EXPECT_EQ(pieces.size(), 3u);
  for (eng::SceneObject* piece : pieces) {
    EXPECT_NE(piece->get<loom::DragObjects>(), nullptr);
    EXPECT_NE(piece->get<eng::BoxCollider2D>(), nullptr);
  }
  EXPECT_EQ(find("Blur"), nullptr) << "the dustbin levels have no blower";
  EXPECT_EQ(engine().findAllWithTag("Waste").size(), 7u);
}

// Mirrored like the waste, the pieces of the even levels would lie beside the bin and the
// stage would be over in a second.
TEST_F(LevelScenes, EveryDustbinLevelLaysItsPiecesAcrossTheCarpetFromTheBin) {
  for (const loom::LevelRow& row : loom::levelRoster()) {
    if (row.chain != loom::Chain::Dustbin) continue;
    const int level = row.level;
    SCOPED_TRACE("level " + std::to_string(level));
    StageChainController* c = open(level);
    ASSERT_NE(c, nullptr);
    runSeconds(1.7);  // the bin has arrived
    ASSERT_GT(c->dUSTBIN->position().x, 1) << "the bin stands on the right";
    const auto pieces = engine().findAllWithTag("Break");
    ASSERT_EQ(pieces.size(), 3u);
    for (eng::SceneObject* piece : pieces) EXPECT_LT(piece->position().x, 0) << piece->name << " lies on the carpet's left";
  }
}

// The spraying look is the resting one with the jet added on its left: the gun itself must not
// move when the jet starts, so both pictures end at the same right edge.
TEST_F(LevelScenes, TheSprayGunKeepsItsPlaceWhenItsJetStarts) {
  ASSERT_NE(open(13), nullptr);
  auto rightEdge = [this](const char* name) {
    const eng::SceneObject& look = *find(name);
    const eng::Sprite& sprite = *look.get<eng::SpriteRenderer>()->sprite;
    return look.position().x + (1 - sprite.pivot.x) * sprite.worldSize().x * look.lossyScale().x;
  };
  EXPECT_NEAR(rightEdge("SprayingLook"), rightEdge("RestingLook"), 0.02f);
}

// A stage that one straight stroke all but finishes is over before it has begun: on every carpet
// with a waste quota, a pass of the vacuum head along the carpet or across it touches at most
// two thirds of the quota, so that the rest takes strokes of its own.
TEST_F(LevelScenes, NoStraightPassOfTheVacuumHeadPicksUpAWholeQuotaOfWaste) {
  struct Extent {
    float lo, hi;
  };
  auto extent = [](const eng::SceneObject& o, int axis) {
    eng::Vec2 c[4];
    o.get<eng::BoxCollider2D>()->corners(c);
    auto along = [axis](eng::Vec2 p) { return axis == 0 ? p.x : p.y; };
    Extent e{along(c[0]), along(c[0])};
    for (const eng::Vec2& p : c) e = {std::min(e.lo, along(p)), std::max(e.hi, along(p))};
    return e;
  };
  for (const loom::LevelRow& row : loom::levelRoster()) {
    const int level = row.level;
    const int quota = loom::tool_levels::wasteQuota(level);
    if (quota == 0) continue;
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NE(open(level), nullptr);
    runSeconds(1.2);  // the carpet has scaled in
    const auto wastes = engine().findAllWithTag("Waste");
    for (int axis : {0, 1}) {
      const Extent head = extent(*find("CollisionObj"), axis);
      const float width = head.hi - head.lo;
      // A pass whose head spans [at, at + width] touches the waste overlapping that band; the
      // most it can touch is reached with the band's far edge just past some piece's near edge.
      int most = 0;
      for (const eng::SceneObject* w : wastes) {
        const float at = extent(*w, axis).lo - width + 1e-4f;
        int touched = 0;
        for (const eng::SceneObject* other : wastes) {
          const Extent e = extent(*other, axis);
          touched += e.lo < at + width && e.hi > at;
        }
        most = std::max(most, touched);
      }
      EXPECT_LE(most * 3, quota * 2) << most << " in one stroke " << (axis == 0 ? "along the carpet" : "across it");
    }
  }
}

TEST_F(LevelScenes, APieceDroppedBesideTheBinGlidesBackAndOnlyPiecesDroppedOnItCount) {
  StageChainController* c = open(21);
  ASSERT_NE(c, nullptr);
  runSeconds(1.7);  // the carpet has scaled in and the bin has arrived
  eng::SceneObject& bin = *c->dUSTBIN;
  const auto pieces = engine().findAllWithTag("Break");
  ASSERT_EQ(pieces.size(), 3u);

  eng::SceneObject& first = *pieces[0];
  const eng::Vec2 home = first.position().xy();
  press(home);
  moveTo({home.x, home.y + 2});
  moveTo({home.x + 0.5f, home.y + 3});
  release();
  runSeconds(1);
  EXPECT_TRUE(c->FillDustbin.empty());
  EXPECT_NE(first.get<loom::DragObjects>(), nullptr);
  EXPECT_LT((first.position().xy() - home).length(), 0.05f) << "back where it lay";

  for (eng::SceneObject* piece : pieces) {
    press(piece->position().xy());
    const eng::Vec2 target = bin.position().xy();
    for (int i = 1; i <= 10; ++i) moveTo(piece->position().xy() + (target - piece->position().xy()) * (static_cast<float>(i) / 10));
    release();
    EXPECT_EQ(piece->get<loom::DragObjects>(), nullptr) << piece->name;
    EXPECT_EQ(piece->parent(), &bin) << "it drops into the bin";
  }
  EXPECT_EQ(c->FillDustbin.size(), 3u);
  runSeconds(0.6);
  EXPECT_GT(bin.localPosition.x, 10) << "the third piece sends the bin away";
}

}  // namespace

namespace {

// On every carpet the level builder makes, the completion card, the next button and the share
// button lie side by side in the free band below the carpet (fringe and all) and above the banner
// strip, and the praise has room in its card.
TEST_F(LevelScenes, TheCompletionCardNextAndShareButtonsSitInTheFreeBandBelowEveryCarpet) {
  constexpr float kBannerTop = 160;
  for (const loom::LevelRow& row : loom::levelRoster()) {
    const int level = row.level;
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NE(open(level), nullptr);
    eng::SceneObject& carpet = *find("Carpet");
    const auto& sprite = *carpet.get<eng::SpriteRenderer>()->sprite;
    const float carpetBottomWorld = find("AllCarpets")->position().y - sprite.worldSize().y / 2;  // at full scale
    const float carpetBottom = engine().mainCamera()->worldToScreen({0, carpetBottomWorld, 0}).y;
    const eng::Rect next = find("NextBtn")->get<eng::Image>()->screenRect();
    const eng::Rect praise = find("Praise")->get<eng::Image>()->screenRect();
    const eng::Rect share = find("ShareButton")->get<eng::Image>()->screenRect();
    for (const eng::Rect& r : {next, praise, share}) {
      EXPECT_LT(r.y + r.h, carpetBottom - 10);
      EXPECT_GT(r.y, kBannerTop);
      EXPECT_GE(r.x, 0);
      EXPECT_LE(r.x + r.w, eng::kScreenWidth);
    }
    EXPECT_LT(praise.x + praise.w, next.x) << "side by side, not overlapping";
    EXPECT_LT(next.x + next.w, share.x) << "the share button beside NEXT, clear of the praise";
    // The praise is shrunk to its box when wider: the box keeps it clear of the card's ends.
    const eng::Rect words = find("PraiseText")->get<eng::UiElement>()->screenRect();
    EXPECT_GE(words.x - praise.x, praise.h * 0.4f) << "the praise crowds its card";
    EXPECT_GE(praise.x + praise.w - (words.x + words.w), praise.h * 0.4f) << "the praise crowds its card";
  }
}

}  // namespace
