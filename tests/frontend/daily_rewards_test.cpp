// The daily-reward calendar: one claim per date, a clock set back, all eight days; the claim
// mapping of GameRewardScript; the play button; and the window the main menu opens.
#include <fstream>

#include "core/game_session.h"
#include "frontend/GameRewardScript.h"
#include "frontend/LoadingMenu.h"
#include "platform/packages/reward_calendar.h"
#include "scenes/daily_rewards.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "support/temp_file.h"

namespace {

// Sets the calendar's day through its date override and checks what each claim returns and what it
// leaves in the stored preferences. Dates are day numbers counted from 1970-01-01, so the cases
// step from day to day by plain addition. SetUp builds the reward window and fixes the day at
// 2026-12-23; a case then moves the day with at() before it claims again. The later cases follow a
// claim into the carpet keys, a saved file and the window's own buttons.
class DailyRewardsTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    engine().create("EventSystem").add<eng::EventSystem>();
    loom::dailyRewardWindow(engine());
    at("2026-12-23");
  }
  eng::RewardCalendar& calendar() { return eng::RewardCalendar::of(engine()); }
  void at(const char* date) { calendar().dateOverride = eng::parseCalendarDate(date); }
};

TEST_F(DailyRewardsTest, DatesAreReadOnlyInTheirOneForm) {
  // Day 0 is 1970-01-01, so the day after it is 1.
  EXPECT_EQ(eng::parseCalendarDate("1970-01-02"), 1);
  // 2024 is a leap year: 28 February, 29 February, 1 March makes two days.
  EXPECT_EQ(eng::parseCalendarDate("2024-03-01").value() - eng::parseCalendarDate("2024-02-28").value(), 2);
  // Every real date, before 1970 too.
  const std::pair<const char*, int> real[] = {{"1969-12-31", -1},      {"1900-03-01", -25508}, {"2000-02-29", 11016},
                                              {"0001-01-01", -719162}, {"9999-12-31", 2932896}};
  for (const auto& [text, days] : real) EXPECT_EQ(eng::parseCalendarDate(text), days) << text;
  // 1900 is no leap year, while 2000 in the list above is. The entries with spaces or signs have
  // the right length of ten characters, so a length check together with a lenient number reader
  // would let them through.
  for (const char* bad : {"2026-13-01", "2026-02-30", "1900-02-29", "26-1-1", "2026/01/01", "2026-01-01x", "",
                          "2027- 1- 1", "2027-+1-+1", "+027-01-01", " 2027-1-01", "2027-01-0a", "-001-01-01"})
    EXPECT_FALSE(eng::parseCalendarDate(bad)) << bad;
}

// A claim made while the clock was far ahead must not lock the calendar until that date.
TEST_F(DailyRewardsTest, AClaimUnderAClockSetFarAheadCostsAtMostOneDay) {
  at("9999-12-31");
  ASSERT_TRUE(calendar().claim());
  at("2026-12-23");
  EXPECT_FALSE(calendar().claim()) << "the day the clock came back counts as the claim's";
  // The refused claim still moves the stored date back from 9999 to the present day; without that
  // the claim on the 24th below would be refused too.
  EXPECT_EQ(prefs().getInt(eng::RewardCalendar::kLastDateKey), *eng::parseCalendarDate("2026-12-23"));
  at("2026-12-24");
  EXPECT_TRUE(calendar().claim());
  EXPECT_EQ(calendar().claimedDays(), 2);
}

// A hand-edited count reads as one the calendar has: no overflow, no claim that grants nothing,
// also for counts beyond int and fractions.
TEST_F(DailyRewardsTest, AStoredClaimCountOutsideTheCalendarReadsAsTheNearestOne) {
  // Each pair is the stored text and the count it must read as: clamped to 0 through 8, with a
  // fraction cut off, so 7.9 gives 7.
  const std::pair<const char*, int> counts[] = {{"2147483647", 8}, {"9", 8},  {"-5", 0},          {"-2147483648", 0},
                                                {"3", 3},          {"99999999999", 8}, {"-99999999999", 0},
                                                {"1e300", 8},      {"7.9", 7}};
  const TestFolder folder;
  const auto file = folder / "prefs.json";
  for (const auto& [stored, read] : counts) {
    SCOPED_TRACE(stored);
    // Written as raw text because setInt could hold neither 99999999999 nor 7.9. The temporary
    // stream closes at the end of the statement, so the file is complete before it is opened. Last
    // date 0 lies far before the day set, which leaves the count alone to decide the claim.
    std::ofstream(file) << "{\"" << eng::RewardCalendar::kClaimedKey << "\": " << stored << ", \""
                        << eng::RewardCalendar::kLastDateKey << "\": 0}";
    ASSERT_TRUE(prefs().open(file.string()));
    EXPECT_EQ(calendar().claimedDays(), read);
    calendar().window().setActive(true);
    step();  // the window shows the count
    EXPECT_EQ(calendar().claim(), read < 8);
    calendar().window().setActive(false);
  }
  prefs().close();  // before its folder goes
}

TEST_F(DailyRewardsTest, OneClaimPerDateNoneForADateSetBackAndNoneAfterTheEighth) {
  EXPECT_TRUE(calendar().claim()) << "the first claim is open at once";
  EXPECT_FALSE(calendar().claim()) << "a second claim on the same date";
  at("2026-12-20");
  EXPECT_FALSE(calendar().claim()) << "the clock set back";
  at("2026-12-24");
  EXPECT_TRUE(calendar().claim());
  at("2026-12-23");
  EXPECT_FALSE(calendar().claim()) << "a date already used";
  // Six claims, the 25th to the 30th, join those of the 23rd and 24th to make eight.
  for (int day = 25; day <= 30; ++day) {
    at(("2026-12-" + std::to_string(day)).c_str());
    EXPECT_TRUE(calendar().claim()) << day;
  }
  EXPECT_EQ(calendar().claimedDays(), 8);
  // A date not used before, so only the full count can refuse this claim.
  at("2027-01-05");
  EXPECT_FALSE(calendar().claim()) << "the calendar has eight days";
  EXPECT_EQ(prefs().getInt(eng::RewardCalendar::kClaimedKey), 8);
}

// Each claim writes its royal key; together the eight open every locked royal entry.
TEST_F(DailyRewardsTest, EachClaimWritesTheKeyOfTheCarpetItOpensAndSaves) {
  const TestFolder folder;
  const auto file = folder / "daily_rewards.json";
  prefs().open(file.string());
  // Indexed by day minus one. Level18 is left out: the eighth day writes Level19.
  const std::pair<const char*, int> keys[] = {{"Level11", 11}, {"Level12", 12}, {"Level13", 13}, {"Level14", 14},
                                              {"Level15", 15}, {"Level16", 16}, {"Level17", 17}, {"Level19", 19}};
  for (int day = 1; day <= 8; ++day) {
    // Day 1 falls on 24 December and day 8 on the 31st, a new date for each claim.
    calendar().dateOverride = *eng::parseCalendarDate("2026-12-23") + day;
    ASSERT_TRUE(calendar().claim());
    EXPECT_EQ(prefs().getInt(keys[day - 1].first), keys[day - 1].second) << day;
  }
  EXPECT_EQ(prefs().getInt("Level18"), 0);
  EXPECT_TRUE(log().contains("Claim"));
  // A second store reads the file itself, so the value cannot come from the first one's memory.
  eng::PreferenceStore saved(log(), engine().trace);
  saved.open(file.string());
  EXPECT_EQ(saved.getInt("Level19"), 19) << "saved at each claim";

  const auto before = prefs().values();
  calendar().rewards[0].unit = "Gold";
  // Called directly, since all eight claims are used up and calendar().claim() would refuse.
  loom::GameRewardScript::instance(engine())->OnClaimPrizeDailyRewards(1);
  EXPECT_EQ(prefs().values(), before) << "a unit of no carpet writes nothing";
}

TEST_F(DailyRewardsTest, TheWindowClaimsThroughItsButtonAndPlayLeadsToTheRoyalGrid) {
  loom::registerLoadingScene();
  eng::SceneObject& window = loom::dailyRewardWindow(engine());
  window.setActive(true);
  step();
  click(eng::RewardCalendar::kClaimName);
  EXPECT_EQ(prefs().getInt("Level11"), 11);
  EXPECT_FALSE(find(eng::RewardCalendar::kClaimName)->get<eng::Button>()->interactable);
  click(eng::RewardCalendar::kPlayName);
  // Checked at 0.45 and 0.55 seconds after the press, so the switch must fall between the two.
  runSeconds(0.45);
  EXPECT_NE(engine().activeScene(), "LoadingMenu");
  runSeconds(0.1);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
  EXPECT_EQ(loom::game(engine())._nameOfscene, "SelectionMode3");
  EXPECT_NE(loom::GameRewardScript::instance(engine()).get(), nullptr) << "it survives the load";
}

TEST_F(DailyRewardsTest, ALaterGameRewardScriptRemovesItselfSoAClaimIsHandledOnce) {
  loom::dailyRewardWindow(engine());  // a second visit of the main menu
  int scripts = 0;
  // Objects already destroyed may still be listed, so only living ones count.
  for (const auto& o : engine().objects()) scripts += o->alive() && o->get<loom::GameRewardScript>() != nullptr;
  EXPECT_EQ(scripts, 1);
}

}  // namespace
