// Adverts in the built scenes with the real wrapper and the simulated network: skipping level 1
// by watching the house video through the screen's buttons, and the loading screen's
// interstitial on even passes with and without fill.
#include <gtest/gtest.h>

#include "ads/AdsNetwork.h"
#include "autoplay/bot.h"
#include "core/game_session.h"
#include "core/scene_names.h"
#include "frontend/LoadingMenu.h"
#include "frontend/SettingPopup.h"
#include "frontend/video_notice.h"
#include "platform/packages/ad_mediation.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace {

class AdvertFlow : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    prefs().setInt("Privacy", 1);  // a player who has accepted the privacy notice
    loom::registerLevelScenes();
    loom::registerLoadingScene();
    eng::SceneRegistry::add("AdvertTarget", [](eng::Engine& e) { e.create("EventSystem").add<eng::EventSystem>(); });
  }
  eng::AdMediation& sdk() { return eng::AdMediation::of(engine()); }
  // Interstitials at the moments the screens ask, once the wrapper has handed the package its
  // pacing (as an ads.json with both pacing entries at 0 would).
  void unpaced() { sdk().settings.pacing = {0, 0}; }
  bool shown(const char* name) { return engine().find(name) != nullptr; }
};

TEST_F(AdvertFlow, Level1IsSkippedByWatchingTheHouseVideo) {
  load(loom::scenes::levelScene(1));
  loom::AdsNetwork& ads = *loom::AdsNetwork::instance(engine());
  ASSERT_TRUE(runUntil([&] { return sdk().isRewardedAdReady(ads.rewardedUnitId); }, 2));
  click("SkipLevel");
  ASSERT_TRUE(shown("PermissionForAd"));
  EXPECT_EQ(engine().clock.timeScale(), 0);
  engine().find("SettingPopup")->get<loom::SettingPopup>()->settingPanelOpen();
  EXPECT_FALSE(shown("SettingPanelPopup")) << "the settings panel stays shut over the skip question";
  click("YesBtn");
  ASSERT_TRUE(sdk().showingRewarded());
  click("NoBtn");
  EXPECT_TRUE(shown("PermissionForAd")) << "the video takes all input";
  ASSERT_TRUE(runUntil([&] { return sdk().rewardEarned(); }, 5.5));
  step();
  click(eng::AdMediation::kCloseName);
  EXPECT_FALSE(shown("PermissionForAd"));
  ASSERT_TRUE(shown("youAreRewarded"));
  EXPECT_EQ(engine().clock.timeScale(), 1);
  click("OkBtn");
  EXPECT_EQ(prefs().getInt("Level1"), 1);
  ASSERT_TRUE(runUntil([&] { return engine().activeScene() == loom::scenes::Loading; }, 1));
  EXPECT_EQ(loom::game(engine())._nameOfscene, loom::scenes::NormalGrid);
}

TEST_F(AdvertFlow, ClosingTheVideoEarlySkipsNothing) {
  load(loom::scenes::levelScene(1));
  ASSERT_TRUE(runUntil([&] { return sdk().isRewardedAdReady(loom::AdsNetwork::instance(engine())->rewardedUnitId); }, 2));
  click("SkipLevel");
  click("YesBtn");
  runSeconds(3);
  click(eng::AdMediation::kCloseName);
  runSeconds(1);
  EXPECT_TRUE(shown("PermissionForAd"));
  EXPECT_FALSE(shown("youAreRewarded"));
  EXPECT_EQ(prefs().getInt("Level1"), 0);
}

TEST_F(AdvertFlow, TheLoadingScreenOffersAnInterstitialOnEvenPassesAndNeverWaitsForIt) {
  for (eng::AdFill fill : {eng::AdFill::Fill, eng::AdFill::NoFill}) {
    SetUp();
    sdk().settings.fill = fill;
    const bool fills = fill == eng::AdFill::Fill;
    loom::game(engine())._nameOfscene = "AdvertTarget";
    load(loom::scenes::Loading);
    unpaced();
    runSeconds(2.1);
    EXPECT_EQ(sdk().fullScreenAd(), nullptr) << "odd pass";
    EXPECT_TRUE(sdk().isInterstitialReady(loom::AdsNetwork::instance(engine())->intersitialUnitId) == fills);
    ASSERT_TRUE(runUntil([&] { return engine().activeScene() == "AdvertTarget"; }, 2.5));
    loom::LoadingMenu::goTo(engine(), "AdvertTarget");
    step();
    runSeconds(2.1);
    EXPECT_EQ(sdk().fullScreenAd() != nullptr, fills) << "even pass";
    ASSERT_TRUE(runUntil([&] { return engine().activeScene() == "AdvertTarget"; }, 2.1));
    EXPECT_EQ(sdk().fullScreenAd() != nullptr, fills) << "the advert outlives the loading screen";
    if (fills) {
      click(eng::AdMediation::kCloseName);
      EXPECT_EQ(sdk().fullScreenAd(), nullptr);
    }
  }
}

// The completion step offers an interstitial: with fill it shows over the next button and the
// player closes it first; without fill the next button is there at once. Without fill the
// rewarded unit's failures put the no-connection notice up during play; the bot answers it.
TEST_F(AdvertFlow, TheCompletionOffersAnInterstitialAndTheLevelEndsEitherWay) {
  for (eng::AdFill fill : {eng::AdFill::Fill, eng::AdFill::NoFill}) {
    SetUp();
    sdk().settings.fill = fill;
    load(loom::scenes::levelScene(1));
    unpaced();
    loom::autoplay::Bot bot(engine());
    bool advertSeen = false, noticeSeen = false;
    std::string noticeTitle;
    for (double t = 0; t < 120 && engine().activeScene() != loom::scenes::Loading; t += kDt) {
      advertSeen = advertSeen || sdk().fullScreenAd() != nullptr;
      noticeSeen = noticeSeen || shown("CheckInternet");
      if (shown("CheckInternet")) noticeTitle = engine().find("CheckInternet")->child(1)->get<eng::Text>()->text;
      eng::RawInput raw;
      bot.feed(raw);
      backend_.next = raw;
      step();
    }
    EXPECT_EQ(engine().activeScene(), loom::scenes::Loading);
    EXPECT_EQ(advertSeen, fill == eng::AdFill::Fill);
    EXPECT_EQ(noticeSeen, fill == eng::AdFill::NoFill);
    if (noticeSeen) {
      EXPECT_EQ(noticeTitle, loom::VideoNotice::kNoVideoTitle) << "online: no video, not no connection";
    }
    EXPECT_EQ(prefs().getInt("Level1"), 1);
  }
}

}  // namespace
