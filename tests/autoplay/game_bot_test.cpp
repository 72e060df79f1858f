// The bot plays the whole game from the main menu with fresh preferences, through input alone:
// the notice, the day's reward, play, the normal carpets level by level (one skipped by video),
// then the royal carpets open and the special ones it unlocks by video; the adverts on the way
// keep the default pacing.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/game_bot.h"
#include "core/scene_names.h"
#include "frontend/LoadingMenu.h"
#include "frontend/MainMenu.h"
#include "platform/packages/ad_mediation.h"
#include "platform/packages/reward_calendar.h"
#include "core/stored_keys.h"
#include "scenes/scenes.h"
#include "scenes/share_card.h"
#include "support/harness.h"
#include "support/temp_file.h"
#include "core/endless_progress.h"
#include "core/generated_rows.h"
#include "core/level_roster.h"
#include "platform/packages/reward_calendar.h"

namespace {

class GameBotTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    loom::registerMainMenuScene();
    loom::registerLoadingScene();
    loom::registerModeSelectionScene();
    loom::registerLevelGridScenes();
    loom::registerCollectionScene();
    loom::registerLevelScenes();
  }

  // The first three endless carpets and the carpet of the day: what the bot plays after the modes.
  std::vector<int> endlessAndDaily() {
    const int first = loom::firstEndlessLevel();
    return {first, first + 1, first + 2, loom::dateDigits(eng::RewardCalendar::of(engine()).today())};
  }

  // Starts at the main menu and lets the bot play until it has finished; the screens it saw.
  std::vector<std::string> play(loom::autoplay::GameBot& bot) {
    load("MainMenuScene");
    std::vector<std::string> screens{engine().activeScene()};
    for (double limit = 3000; !bot.finished() && engine().clock.realTime() < limit;) {
      eng::RawInput raw;  // a fresh record every frame: the bot must say everything
      bot.feed(raw);
      backend_.next = raw;
      step();
      if (engine().activeScene() != screens.back()) screens.push_back(engine().activeScene());
    }
    return screens;
  }
};

TEST_F(GameBotTest, PlaysEveryNormalLevelFromTheMainMenuThenWhatIsOpenInTheOtherModes) {
  const TempFile tracePath("game_bot.jsonl");
  ASSERT_TRUE(engine().trace.open(tracePath.path.string()));
  loom::autoplay::GameBot bot(engine());
  const std::vector<std::string> screens = play(bot);
  ASSERT_TRUE(bot.finished()) << "stuck in " << engine().activeScene();
  std::string traceFailure;
  ASSERT_TRUE(engine().trace.close(traceFailure)) << traceFailure;

  // No interstitial in the first 180 s, nor within 120 s of the last full-screen ad closing.
  std::ifstream trace(tracePath.path);
  int interstitials = 0, capped = 0;
  double lastHidden = -1;
  for (std::string text; std::getline(trace, text);) {
    const nlohmann::json line = nlohmann::json::parse(text);
    if (line["ev"] != "ad" || line["format"] == "banner") continue;
    const double at = line["rt"];
    if (line["event"] == "hidden") lastHidden = at;
    if (line["format"] != "interstitial") continue;
    if (line["event"] == "capped") ++capped;
    if (line["event"] != "displayed") continue;
    ++interstitials;
    EXPECT_GE(at, 180) << text;
    if (lastHidden >= 0) {
      EXPECT_GE(at - lastHidden, 120 - kDt) << text;
    }
  }
  EXPECT_GT(interstitials, 0) << "a whole game is long enough for one";
  EXPECT_GT(capped, 0) << "and asks for more than the pacing lets through";

  // Level by level, each one started from the normal grid and ended back in it; the third
  // skipped by the video, which writes its key as playing it would.
  std::vector<int> expected;
  for (int level = 1; level <= 10; ++level) {
    if (level != 3) expected.push_back(level);
    EXPECT_EQ(prefs().getInt(loom::keys::levelKey(level)), level);
  }
  // The royal carpet open from the start and the one the first day's reward opens; then the
  // special carpets, unlocked by the video.
  expected.insert(expected.end(), {11, 12, 20, 21, 22, 23, 24});
  for (int level : endlessAndDaily()) expected.push_back(level);
  EXPECT_EQ(bot.played(), expected);
  EXPECT_EQ(prefs().getInt(loom::keys::Endless), loom::firstEndlessLevel() + 2);
  EXPECT_EQ(prefs().getInt(loom::keys::DailyLastDate), endlessAndDaily().back());
  EXPECT_EQ(prefs().getInt("Privacy"), 1);
  EXPECT_EQ(prefs().getInt("DailyRewards.Claimed"), 1);
  EXPECT_EQ(prefs().getInt("SpecialCarpet"), 1);
  EXPECT_EQ(prefs().getInt("Level"), loom::levelRoster().back().level);

  std::vector<std::string> route;
  for (const std::string& s : screens)
    if (s != "LoadingMenu") route.push_back(s);
  std::vector<std::string> expectedRoute{"MainMenuScene", "SelectionMode1"};
  for (int level = 1; level <= 10; ++level) {
    expectedRoute.push_back("SelectionMode2");
    expectedRoute.push_back(loom::scenes::levelScene(level));
  }
  expectedRoute.insert(expectedRoute.end(), {"SelectionMode2", "SelectionMode1", "SelectionMode3", "CarpetCleaningScene11",
                                             "SelectionMode3", "CarpetCleaningScene12", "SelectionMode3", "SelectionMode1"});
  const loom::ModeLevels special = loom::levelsOf(loom::Mode::Special);
  for (int level = special.first; level <= special.last(); ++level) {
    expectedRoute.push_back("SelectionMode4");
    expectedRoute.push_back(loom::scenes::levelScene(level));
  }
  // Then the first three endless carpets, the carpet of the day and the collection, once, where it
  // shares the first card (this device makes no pictures).
  expectedRoute.insert(expectedRoute.end(), {"SelectionMode4", "SelectionMode1"});
  for (int level : endlessAndDaily())
    if (level != endlessAndDaily().back()) expectedRoute.insert(expectedRoute.end(), {"SelectionMode5", loom::scenes::levelScene(level)});
  expectedRoute.insert(expectedRoute.end(), {"SelectionMode5", "SelectionMode1", "MainMenuScene", "DailyCarpetScene", "MainMenuScene",
                                             "CollectionScene", "MainMenuScene"});
  EXPECT_EQ(route, expectedRoute);
  const std::string card = loom::cardFileName({loom::CleanedCarpet::Kind::Level, 1}, eng::RewardCalendar::of(engine()).today());
  EXPECT_TRUE(log().contains(eng::LogLevel::Warning, "Could not make " + card + ": this device makes no PNG pictures"));
}

// Without a video to watch, offline or without fill, the bot answers each no-connection notice,
// gives up the skip and the unlock after a few tries and plays every level it can open.
TEST_F(GameBotTest, WithoutVideosItAnswersEveryNoticeAndPlaysWhatIsOpen) {
  struct Case {
    const char* what;
    eng::Reachability network;
    eng::AdFill fill;
  };
  for (const Case& c : {Case{"no fill", eng::Reachability::LocalNetwork, eng::AdFill::NoFill},
                        Case{"offline", eng::Reachability::NotReachable, eng::AdFill::Fill}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    engine().device.reachability = c.network;
    eng::AdMediation::of(engine()).settings.fill = c.fill;
    loom::autoplay::GameBot bot(engine());
    play(bot);
    ASSERT_TRUE(bot.finished()) << "stuck in " << engine().activeScene();
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int level : endlessAndDaily()) expected.push_back(level);
    EXPECT_EQ(bot.played(), expected);
    EXPECT_EQ(prefs().getInt("SpecialCarpet"), 0);
    EXPECT_EQ(prefs().getInt("DailyRewards.Claimed"), 1) << "the calendar needs no network";
  }
}

}  // namespace
