// The start-up check of the level rows, against the game's own levels and against a scratch
// row made here from the last level's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "art/carpet.h"
#include "core/scene_names.h"
#include "core/generated_rows.h"
#include "core/level_roster.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/level_check.h"
#include "scenes/scenes.h"

namespace {

using loom::Chain;
using loom::LevelRow;

// The last level's row (a dustbin level with everything it needs), numbered after it.
LevelRow scratchRow() {
  LevelRow row = loom::levelRoster().back();
  row.level += 1;
  return row;
}

TEST(LevelCheck, EveryLevelOfTheGameHasWhatItNeedsAndTheRosterHasNoGap) {
  for (const LevelRow& row : loom::levelRoster()) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    EXPECT_EQ(loom::levelGaps(row), std::vector<std::string>{});
  }
  EXPECT_EQ(loom::numberingGaps(loom::levelRoster()), std::vector<std::string>{});
}

TEST(LevelCheck, EachGapIsOneLineNamingTheLevelThePieceAndWhereItGoes) {
  const std::string level = "level " + std::to_string(scratchRow().level) + ": ";
  struct Case {
    const char* what;
    std::function<void(LevelRow&)> change;
    std::vector<std::string> mentions;  // one entry per expected line, each a part of that line
  };
  const std::vector<Case> cases{
      {"nothing missing", [](LevelRow&) {}, {}},
      {"no design", [](LevelRow& r) { r.scene.carpetDesign = 0; }, {level + "carpet design 0 is not one of the"}},
      {"a design the art does not have", [](LevelRow& r) { r.scene.carpetDesign = art::carpetDesigns() + 1; },
       {level + "carpet design " + std::to_string(art::carpetDesigns() + 1)}},
      {"fewer waste places than the quota", [](LevelRow& r) { r.scene.wastePlaces.resize(6); },
       {level + "its chain collects 7 waste pieces but the carpet has 6 waste places; add spots to kWasteSpots"}},
      {"too few broken pieces", [](LevelRow& r) { r.scene.piecePlaces.resize(2); },
       {level + "its dustbin takes 3 broken pieces but the carpet has 2 piece places; add spots to kPieceSpots"}},
      {"a scrap level with no waste",
       [](LevelRow& r) {
         r.chain = Chain::Scrap;
         r.wasteQuota = 0;
         r.scene.wastePlaces.clear();
       },
       {level + "its chain collects 1 waste pieces but the carpet has 0 waste places"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelRow row = scratchRow();
    c.change(row);
    const std::vector<std::string> gaps = loom::levelGaps(row);
    ASSERT_EQ(gaps.size(), c.mentions.size()) << (gaps.empty() ? "" : gaps.front());
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NE(gaps[i].find(c.mentions[i]), std::string::npos) << gaps[i];
  }
}

// A row numbered past a gap is reported as the gap it is, once, naming the number it must carry.
TEST(LevelCheck, ARowNumberedWithAGapIsReportedAsAGap) {
  std::vector<LevelRow> rows(loom::levelRoster().begin(), loom::levelRoster().end());
  const int last = rows.back().level;
  LevelRow skipped = scratchRow();
  skipped.level = last + 2;
  rows.push_back(skipped);
  const std::vector<std::string> gaps = loom::numberingGaps(rows);
  ASSERT_EQ(gaps.size(), 1u);
  EXPECT_EQ(gaps[0], "level " + std::to_string(last + 2) + ": the roster row after level " + std::to_string(last) +
                         " must be level " + std::to_string(last + 1) +
                         "; number the rows of makeRoster() in src/core/level_roster.cpp from 1 without gaps");
  EXPECT_EQ(loom::levelGaps(skipped), std::vector<std::string>{}) << "its own row lacks nothing";
}

// A row with a gap: its gaps are logged as errors and its scene is not made, so nothing can start it.
// (Numbered past the endless carpets, whose scenes are made for any number of theirs.)
TEST(LevelCheck, ALevelWithGapsIsLeftOut) {
  eng::Log log;
  log.echo = false;
  LevelRow row = scratchRow();
  row.level = loom::kLastEndlessLevel + 1;
  row.scene.carpetDesign = 0;
  row.scene.piecePlaces.clear();
  EXPECT_FALSE(loom::registerLevelScene(row, log));
  EXPECT_FALSE(eng::SceneRegistry::has(loom::scenes::levelScene(row.level)));
  ASSERT_EQ(log.lines().size(), 2u);
  for (const eng::LogLine& line : log.lines()) {
    EXPECT_EQ(line.level, eng::LogLevel::Error);
    EXPECT_EQ(line.text.rfind("level " + std::to_string(row.level) + ": ", 0), 0u) << line.text;
    EXPECT_NE(line.text.find("the level is left out"), std::string::npos) << line.text;
  }
}

}  // namespace
