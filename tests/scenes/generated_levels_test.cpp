// The generated carpets' rows: every seed of the start-up sweep passes the check the hand-made
// levels pass, stays within the spans the hand-made levels use and comes out the same every
// time; the endless and daily numbers and scene names; and what finishing one stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/endless_progress.h"
#include "core/generated_rows.h"
#include "core/scene_names.h"
#include "platform/prefs.h"
#include "scenes/level_check.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace {

using loom::Chain;
using loom::LevelRow;

struct Spans {
  // Exact values rather than a range: a generated slide time has to equal one that a hand-made
  // level of the chain uses.
  std::set<float> slides;
  // Starts inverted, so the first matching row sets both ends. A chain without hand-made rows
  // leaves it inverted, and then no quota can lie within it.
  int quotaMin = 1 << 30, quotaMax = -1;
};

// What the hand-made levels of `chain` use.
Spans handMadeSpans(Chain chain) {
  Spans s;
  for (const LevelRow& r : loom::levelRoster())
    if (r.chain == chain) {
      s.slides.insert(r.slideSeconds);
      s.quotaMin = std::min(s.quotaMin, r.wasteQuota);
      s.quotaMax = std::max(s.quotaMax, r.wasteQuota);
    }
  return s;
}

TEST(GeneratedLevels, TenThousandSeedsPassTheStartUpCheckWithinTheHandMadeSpans) {
  loom::registerLevelScenes();  // the art's shapes, as the game has them
  std::set<Chain> chains;
  std::set<loom::CarpetReach> reaches;
  const int first = loom::firstEndlessLevel();
  for (int level = first; level < first + 10'000; ++level) {
    // Built directly rather than through levelRow, which hands out kept rows, so the sweep
    // exercises the generator itself for each seed.
    const LevelRow row = loom::makeGeneratedRow(level, loom::carpetShapeOf(loom::levelSeed(level)));
    const std::vector<std::string> gaps = loom::levelGaps(row);
    // ASSERT stops at the first bad seed instead of repeating the failure for thousands more, and
    // gaps.front() is evaluated only when the list has an entry.
    ASSERT_TRUE(gaps.empty()) << gaps.front();
    ASSERT_EQ(row.level, level);
    ASSERT_EQ(row.mode, loom::Mode::Endless);
    const Spans spans = handMadeSpans(row.chain);
    ASSERT_TRUE(spans.slides.contains(row.slideSeconds)) << level;
    // Runner carpets may ask for less waste than the hand-made levels of their chain; the upper
    // bound below still holds for them.
    if (row.scene.reach != loom::CarpetReach::Runner) {
      ASSERT_GE(row.wasteQuota, spans.quotaMin) << level;
    }
    ASSERT_LE(row.wasteQuota, spans.quotaMax) << level;
    ASSERT_GE(row.scene.dustOpacity, 0.78f);
    ASSERT_LE(row.scene.dustOpacity, 1.0f);
    ASSERT_NE(row.sprayHandler, loom::SprayHandler::OwnNozzle) << "that handler belongs to one hand-made level";
    chains.insert(row.chain);
    reaches.insert(row.scene.reach);
  }
  // The sets gathered over the sweep prove variety: a generator that kept to one chain or one
  // shape could still pass the per-row checks above.
  EXPECT_EQ(chains.size(), 5u) << "every chain appears";
  EXPECT_EQ(reaches.size(), 4u) << "rectangles, round, oval and runner carpets appear";
}

TEST(GeneratedLevels, ASeedGivesTheSameRowEveryTimeAndTheRowIsKept) {
  const int level = loom::firstEndlessLevel() + 7;
  const LevelRow* kept = loom::levelRow(level);
  ASSERT_NE(kept, nullptr);
  // Compares addresses, not contents: the second call has to return the very row that was stored
  // by the first.
  EXPECT_EQ(loom::levelRow(level), kept);
  const LevelRow again = loom::makeGeneratedRow(level, loom::carpetShapeOf(loom::levelSeed(level)));
  EXPECT_EQ(again.chain, kept->chain);
  EXPECT_EQ(again.wasteQuota, kept->wasteQuota);
  EXPECT_EQ(again.scene.wastePlaces.size(), kept->scene.wastePlaces.size());
  for (std::size_t i = 0; i < again.scene.wastePlaces.size(); ++i) EXPECT_EQ(again.scene.wastePlaces[i], kept->scene.wastePlaces[i]);
  EXPECT_EQ(again.scene.dustSeed, kept->scene.dustSeed);
  EXPECT_EQ(kept->controller, "GeneralCarpet" + std::to_string(level) + "Script");
  EXPECT_EQ(loom::levelRow(20270203)->controller, "DailyCarpetScript");
  EXPECT_NE(loom::levelSeed(20270203), loom::levelSeed(20270204));
}

TEST(GeneratedLevels, NumbersAndScenesOfTheEndlessAndDailyCarpets) {
  const int first = loom::firstEndlessLevel();
  EXPECT_EQ(first, loom::levelRoster().back().level + 1);
  struct Case {
    std::string scene;
    int level;
  };
  // Zero is the answer for a name that is no level. 1000000 is the last endless number, so 1000001
  // gives 0, and so do the leading zero in 025 and the letter after 25. The number just below the
  // first endless one still belongs to a hand-made level.
  for (const Case& c : {Case{loom::scenes::levelScene(first), first}, Case{"CarpetCleaningScene1000000", loom::kLastEndlessLevel},
                        Case{"CarpetCleaningScene1000001", 0}, Case{"CarpetCleaningScene025", 0}, Case{"CarpetCleaningScene25x", 0},
                        Case{loom::scenes::levelScene(first - 1), first - 1}, Case{"CarpetCleaningScene0", 0}}) {
    SCOPED_TRACE(c.scene);
    EXPECT_EQ(loom::levelOfScene(c.scene), c.level);
  }
  EXPECT_EQ(loom::levelRow(loom::kLastEndlessLevel + 1), nullptr);
  for (int day : {20270203, 20240229, 19000101, 99991231}) EXPECT_TRUE(loom::isDailyLevel(day)) << day;
  // Refused in turn for 29 February outside a leap year, month 13, 32 January, a year before 1900,
  // and a number with too few digits for a date.
  for (int day : {20230229, 20271301, 20270132, 18991231, 1000000}) EXPECT_FALSE(loom::isDailyLevel(day)) << day;
  EXPECT_EQ(loom::scenes::levelScene(20270203), loom::scenes::DailyCarpet);
  EXPECT_STREQ(loom::gridOfLevelScene(loom::scenes::DailyCarpet), loom::scenes::MainMenu);
  EXPECT_STREQ(loom::gridOfLevelScene(loom::scenes::levelScene(first + 3)), loom::scenes::EndlessGrid);
  EXPECT_EQ(loom::dateDigits(loom::daysOfDigits(20240229)), 20240229);
  // 29 February 2024 lies between the two, hence 2 days; subtracting the digits themselves would
  // give 73.
  EXPECT_EQ(loom::daysOfDigits(20240301) - loom::daysOfDigits(20240228), 2);
}

class GeneratedProgress : public Harness {};

TEST_F(GeneratedProgress, FinishingStoresTheHighestEndlessAndTheDaysStreak) {
  eng::PreferenceStore& prefs = this->prefs();
  const int first = loom::firstEndlessLevel();
  EXPECT_TRUE(loom::recordGeneratedFinished(prefs, *loom::levelRow(first + 1)));
  EXPECT_FALSE(loom::recordGeneratedFinished(prefs, *loom::levelRow(first))) << "a replay of an earlier carpet lowers nothing";
  EXPECT_EQ(loom::highestEndlessFinished(prefs), first + 1);
  EXPECT_FALSE(loom::recordGeneratedFinished(prefs, *loom::levelRow(1))) << "hand-made levels keep their own keys";

  struct Day {
    int date;
    bool recorded;
    int streak;
  };
  // The rows run in order on one store, so each expects what the earlier ones left behind. From
  // 20270228 to 20270301 the streak grows from 2 to 3, which holds only if days are counted by the
  // calendar and not by their digits.
  const Day days[] = {{20270227, true, 1},  {20270228, true, 2},  {20270228, false, 2}, {20270301, true, 3},
                      {20270226, false, 3},  // the clock set back claims nothing
                      {20270303, true, 1},   // a missed day starts again
                      {20270304, true, 2}};
  for (const Day& d : days) {
    SCOPED_TRACE(d.date);
    EXPECT_EQ(loom::recordGeneratedFinished(prefs, *loom::levelRow(d.date)), d.recorded);
    EXPECT_EQ(prefs.getInt(loom::keys::DailyStreak), d.streak);
    // Checks one direction only: a recorded day must be listed as finished. A day not recorded may
    // be either, as 20270228 is on its second run and 20270226 is not.
    EXPECT_TRUE(loom::dayFinished(prefs, d.date) || !d.recorded);
  }
  EXPECT_EQ(prefs.getInt(loom::keys::DailyLastDate), 20270304);
  EXPECT_EQ(loom::finishedDays(prefs), (std::vector<int>{20270227, 20270228, 20270301, 20270303, 20270304}));
  EXPECT_FALSE(loom::dayFinished(prefs, 20270226));
  // The streak is judged against the day passed in, not just read back: with 20270304 as the last
  // finished day, the next day still gives 2 and the one after gives 0.
  EXPECT_EQ(loom::dailyStreak(prefs, 20270304), 2);
  EXPECT_EQ(loom::dailyStreak(prefs, 20270305), 2) << "alive until the day is over";
  EXPECT_EQ(loom::dailyStreak(prefs, 20270306), 0) << "a day missed";
}

}  // namespace
