// The start-up check of the level tables, against the game's own levels and against a scratch
// level 25 made here (the game's tables know nothing of it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "art/carpet.h"
#include "core/scene_names.h"
#include "core/level_roster.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/level_check.h"
#include "scenes/level_values.h"
#include "scenes/scenes.h"

namespace {

using loom::Chain;
using loom::LevelRow;
using loom::LevelSceneValues;

constexpr int kScratch = 25;

// Level 24's row and values renumbered as level 25: a dustbin level with everything it needs.
LevelRow scratchRow() {
  LevelRow row = *loom::levelRow(24);
  row.level = kScratch;
  return row;
}
LevelSceneValues scratchValues() {
  LevelSceneValues values = loom::levelSceneValues(24);
  values.level = kScratch;
  return values;
}

TEST(LevelCheck, EveryLevelOfTheGameHasWhatItNeedsAndItsOwnValuesRow) {
  for (const LevelRow& row : loom::levelRoster()) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    EXPECT_EQ(loom::levelGaps(row), std::vector<std::string>{});
    EXPECT_EQ(loom::levelSceneValues(row.level).level, row.level);
  }
}

TEST(LevelCheck, EachGapIsOneLineNamingTheLevelThePieceAndWhereItGoes) {
  struct Case {
    const char* what;
    std::function<void(LevelRow&, LevelSceneValues&)> change;
    bool hasValues, hasController;
    std::vector<std::string> mentions;  // one entry per expected line, each a part of that line
  };
  const std::vector<Case> cases{
      {"nothing missing", [](LevelRow&, LevelSceneValues&) {}, true, true, {}},
      {"no values row, no controller", [](LevelRow&, LevelSceneValues&) {}, false, false,
       {"level 25: no controller class; add GeneralCarpet25Script to src/level/level_classes.h",
        "level 25: no scene values; add its row to kCarpetSizes in src/scenes/level_values.cpp"}},
      {"no design", [](LevelRow&, LevelSceneValues& v) { v.carpetDesign = 0; }, true, true,
       {"level 25: carpet design 0 is not one of the"}},
      {"a design the art does not have", [](LevelRow&, LevelSceneValues& v) { v.carpetDesign = art::carpetDesigns() + 1; },
       true, true, {"level 25: carpet design " + std::to_string(art::carpetDesigns() + 1)}},
      {"fewer waste places than the quota", [](LevelRow&, LevelSceneValues& v) { v.wastePlaces.resize(6); }, true, true,
       {"level 25: its chain collects 7 waste pieces but the carpet has 6 waste places; add spots to kWasteSpots"}},
      {"too few broken pieces", [](LevelRow&, LevelSceneValues& v) { v.piecePlaces.resize(2); }, true, true,
       {"level 25: its dustbin takes 3 broken pieces but the carpet has 2 piece places; add spots to kPieceSpots"}},
      {"a scrap level with no waste",
       [](LevelRow& r, LevelSceneValues& v) {
         r.chain = Chain::Scrap;
         r.wasteQuota = 0;
         v.wastePlaces.clear();
       },
       true, true, {"level 25: its chain collects 1 waste pieces but the carpet has 0 waste places"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelRow row = scratchRow();
    LevelSceneValues values = scratchValues();
    c.change(row, values);
    const std::vector<std::string> gaps = loom::levelGaps(row, c.hasValues ? &values : nullptr, c.hasController);
    ASSERT_EQ(gaps.size(), c.mentions.size()) << (gaps.empty() ? "" : gaps.front());
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NE(gaps[i].find(c.mentions[i]), std::string::npos) << gaps[i];
  }
}

// Level 25 with a roster row alone: its gaps are logged as errors and its scene is not made,
// so nothing can start it; the values table hands out no empty row for it.
TEST(LevelCheck, ALevelWithGapsIsLeftOutAndGetsNoEmptyValuesRow) {
  eng::Log log;
  log.echo = false;
  EXPECT_FALSE(loom::registerLevelScene(scratchRow(), log));
  EXPECT_FALSE(eng::SceneRegistry::has(loom::scenes::levelScene(kScratch)));
  ASSERT_EQ(log.lines().size(), 2u);
  for (const eng::LogLine& line : log.lines()) {
    EXPECT_EQ(line.level, eng::LogLevel::Error);
    EXPECT_EQ(line.text.rfind("level 25: ", 0), 0u) << line.text;
    EXPECT_NE(line.text.find("the level is left out"), std::string::npos) << line.text;
  }
  EXPECT_EQ(loom::findLevelSceneValues(kScratch), nullptr);
  EXPECT_EQ(loom::levelSceneValues(kScratch).level, 1);
}

}  // namespace
