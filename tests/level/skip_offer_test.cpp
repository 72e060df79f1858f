// The skip-level offer's panels, time scale, settings button, clicks and keys, level by level.
#include "core/game_session.h"
#include "core/SoundManager.h"
#include "core/scene_names.h"
#include "frontend/LoadingMenu.h"
#include "level/StageChainController.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "support/recording_ads.h"
#include "core/level_roster.h"

namespace {

// Runs one StageChainController, built from its level's roster row, against three bare panels, a
// settings button and a recorder that takes the place of the ads. Each test calls start first,
// since controller and ads are null until then, and then calls the offer's handlers directly in
// the order a player or an ad would. The results are read from the panels' own active flags, the
// engine's time scale, the button's interactable flag, the count of one-shot sounds and the stored
// preferences.
class SkipOfferTest : public Harness {
 protected:
  // Running SetUp again gives each call a fresh engine, so one test can loop over several levels;
  // the pointers kept from an earlier call are replaced here.
  void start(int level, eng::Reachability reachability = eng::Reachability::LocalNetwork) {
    SetUp();
    loom::registerLoadingScene();
    engine().device.reachability = reachability;
    ads = &RecordingAds::install(engine());
    eng::SceneObject& soundObject = engine().create("SoundManager");
    auto& sounds = soundObject.add<loom::SoundManager>();
    sounds.effectSource = engine().create("effects", &soundObject).add<eng::AudioSource>().ref<eng::AudioSource>();
    sounds.NormalButtonSound = std::make_shared<eng::AudioClip>();
    sounds.NormalButtonSound->samples.assign(100, 0);

    // The row is dereferenced unchecked, so the level must be one the roster holds.
    controller = &engine().create("Controller").add<loom::StageChainController>(*loom::levelRow(level));
    // Each controller field is paired with the name of its panel object, so that shown() can look
    // the panel up by the field's name.
    for (auto [field, name] : {std::pair{&loom::StageChainController::PermissionForAd, "PermissionForAd"},
                               std::pair{&loom::StageChainController::CheckInternet, "CheckInternet"},
                               std::pair{&loom::StageChainController::youAreRewarded, "youAreRewarded"}}) {
      eng::SceneObject& panel = engine().create(name);
      // Panels begin hidden, so one seen open later was opened by the controller.
      panel.setActive(false);
      controller->*field = panel.ref();
    }
    controller->SettingBtn = engine().create("SettingBtn").add<eng::Button>().ref<eng::Button>();
    // The controller gets its first frame before the log is cleared and the click baseline is
    // taken, so nothing from start-up counts against a test.
    step();
    log().clear();
    clicksBefore = backend_.silent.oneShots;  // the backend outlives each fresh engine
  }

  // Reads the panel's own flag rather than its parents' state. The name must match an existing
  // object, because the result of find is not checked.
  bool shown(const char* name) { return find(name)->activeSelf(); }
  float timeScale() { return engine().clock.timeScale(); }
  bool settingsUsable() { return controller->SettingBtn->interactable; }
  int clicks() { return backend_.silent.oneShots - clicksBefore; }

  loom::StageChainController* controller = nullptr;
  RecordingAds* ads = nullptr;
  int clicksBefore = 0;
};

TEST_F(SkipOfferTest, AskingPausesAndNoResumesWithBothPanelsClosed) {
  start(1);
  // Set by hand, so the false expected at the end has to come from the calls in between.
  loom::game(engine()).manager.ForUI = true;
  controller->WatchVideo();
  EXPECT_TRUE(shown("PermissionForAd"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_FALSE(settingsUsable());
  controller->WatchVideo_No();
  EXPECT_FALSE(shown("PermissionForAd"));
  EXPECT_FALSE(shown("CheckInternet"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(settingsUsable());
  EXPECT_FALSE(loom::game(engine()).manager.ForUI);
}

// Online, Yes sends the request and leaves the question open; offline, it sends none and swaps the
// question for the connection panel. Time stays stopped either way until ok.
TEST_F(SkipOfferTest, YesAsksForTheVideoOnlineAndShowsTheConnectionPanelOffline) {
  struct Case {
    eng::Reachability reachability;
    int videoRequests;
    bool askingStays;
  };
  for (const Case& c : {Case{eng::Reachability::LocalNetwork, 1, true}, Case{eng::Reachability::CarrierData, 1, true},
                        Case{eng::Reachability::NotReachable, 0, false}}) {
    start(2, c.reachability);
    controller->WatchVideo();
    controller->WatchVideo_yes();
    EXPECT_EQ(ads->rewardedVideos, c.videoRequests);
    EXPECT_EQ(shown("PermissionForAd"), c.askingStays);
    EXPECT_EQ(shown("CheckInternet"), !c.askingStays);
    EXPECT_EQ(timeScale(), 0);
    // Also called in the online cases, where the connection panel never opened: it must leave the
    // question alone and still restart time.
    controller->Ok_CheckInternet();
    EXPECT_FALSE(shown("CheckInternet"));
    EXPECT_EQ(shown("PermissionForAd"), c.askingStays) << "ok hides only the connection panel";
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(settingsUsable());
  }
}

// Only levels 1-5 and 11 click; only levels 3-7 free the settings button on a load failure.
TEST_F(SkipOfferTest, ClicksAndTheFailureRuleFollowTheLevel) {
  // Walks the whole roster, so a level added there is held to the same two rules.
  for (const loom::LevelRow& row : loom::levelRoster()) {
    const int level = row.level;
    SCOPED_TRACE(level);
    start(level);
    controller->WatchVideo();
    controller->RewardFailed();
    EXPECT_TRUE(shown("CheckInternet"));
    EXPECT_TRUE(shown("PermissionForAd")) << "the question stays open under the connection panel";
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(settingsUsable(), level >= 3 && level <= 7);
    controller->Ok_CheckInternet();
    controller->WatchVideo_yes();
    controller->WatchVideo_No();
    controller->ok_RewardedPannel();
    // Six handlers have run by now but five clicks are expected, which fits one for each button
    // handler and none for RewardFailed. Level 5 gives 5, level 8 gives 0 and level 11 gives 5.
    const bool clicking = level <= 5 || level == 11;
    EXPECT_EQ(clicks(), clicking ? 5 : 0);
  }
}

// No question was asked first, so the failure alone must open the connection panel and stop time.
TEST_F(SkipOfferTest, AFailureInTheMiddleOfPlayPausesUntilOk) {
  start(4);
  controller->RewardFailed();
  EXPECT_TRUE(shown("CheckInternet"));
  EXPECT_FALSE(shown("PermissionForAd"));
  EXPECT_EQ(timeScale(), 0);
  controller->Ok_CheckInternet();
  EXPECT_EQ(timeScale(), 1);
}

// A skipped level counts as finished: a normal one records its progress keys, a royal or special
// one only that it is finished (its own keys mean a claim or a start).
TEST_F(SkipOfferTest, TheRewardConfirmsAndItsOkRecordsTheLevelAndLeavesForItsGrid) {
  struct Case {
    int level;
    bool recorded;
    const char* grid;
  };
  for (const Case& c : {Case{1, true, loom::scenes::NormalGrid}, Case{4, true, loom::scenes::NormalGrid},
                        Case{15, false, loom::scenes::RoyalGrid}, Case{22, false, loom::scenes::SpecialGrid}}) {
    SCOPED_TRACE(c.level);
    start(c.level);
    // storedPrefs below reads this file, which shows that the values reached the disk and not just
    // memory.
    openPrefsFile();
    controller->WatchVideo();
    controller->WatchVideo_yes();
    const auto keysAsked = prefs().values();  // royal and special levels wrote theirs at the start
    controller->RewardSuccessfull();
    if (c.recorded) {
      const nlohmann::json stored = storedPrefs();
      EXPECT_EQ(stored.value("Level", 0), c.level) << "stored on disk as the reward is granted: " << stored;
      EXPECT_EQ(stored.value("Level" + std::to_string(c.level), 0), c.level);
    } else {
      // The expected state is the earlier snapshot plus exactly one key, so any other key written
      // by the reward fails the comparison. Level 15 may add only Finished.Level15 with the value
      // 15.
      auto finished = keysAsked;
      finished["Finished.Level" + std::to_string(c.level)] = c.level;
      EXPECT_EQ(prefs().values(), finished) << "the reward records that the level is finished";
      EXPECT_EQ(storedPrefs().value("Finished.Level" + std::to_string(c.level), 0), c.level) << "stored on disk";
    }
    EXPECT_FALSE(shown("PermissionForAd"));
    EXPECT_TRUE(shown("youAreRewarded"));
    EXPECT_EQ(timeScale(), 1);
    // Time already runs again here, but the settings button stays locked until the reward panel is
    // confirmed.
    EXPECT_FALSE(settingsUsable());
    const auto keysBefore = prefs().values();  // royal and special levels wrote theirs at the start
    controller->ok_RewardedPannel();
    EXPECT_TRUE(settingsUsable());
    EXPECT_FALSE(shown("youAreRewarded"));
    if (c.recorded) {
      EXPECT_EQ(prefs().getInt("Level"), c.level);
      EXPECT_EQ(prefs().getInt("Level" + std::to_string(c.level)), c.level);
    } else {
      EXPECT_EQ(prefs().values(), keysBefore) << "nothing more is recorded";
    }
    // Leaving is delayed by about half a second: 0.45 s after ok the loading scene is not yet
    // active, and at 0.55 s it is.
    runSeconds(0.45);
    EXPECT_NE(engine().activeScene(), loom::scenes::Loading);
    runSeconds(0.1);
    EXPECT_EQ(engine().activeScene(), loom::scenes::Loading);
    // The active scene is only the loading screen; the grid it leads to is held in the session.
    EXPECT_EQ(loom::game(engine())._nameOfscene, c.grid);
  }
}

}  // namespace
