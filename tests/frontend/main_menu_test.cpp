// The main menu: device set-up, the privacy notice and the advertising calls it allows, the
// buttons, and the exit confirmation on the back key.
#include "frontend/ExitPopUp.h"
#include "menu_fixture.h"

namespace {

class MainMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load("MainMenuScene");
  }
  bool exitOpen() { return active("ExitPopBg"); }
};

TEST_F(MainMenuTest, FirstLaunchShowsTheNoticeMakesNoAdvertisingCallAndIgnoresTheBackKey) {
  EXPECT_TRUE(active("PrivacyBox"));
  EXPECT_EQ(prefs().getInt("ConsentSet"), 1);
  EXPECT_EQ(ads->calls(), 0);
  EXPECT_EQ(engine().device.screenSleepTimeout, -1);
  EXPECT_FALSE(engine().input.multiTouchEnabled);
  EXPECT_FLOAT_EQ(engine().mainCamera()->orthographicSize, 9.2f);
  EXPECT_TRUE(log().contains("Cmaera Vlaue 9.2"));

  back();
  holdBack(true);
  step(3);
  EXPECT_FALSE(exitOpen());

  holdBack(false);
  acceptNotice();
  EXPECT_EQ(prefs().getInt("Privacy"), 1);
  EXPECT_FALSE(active("PrivacyBox"));
  EXPECT_EQ(ads->calls(), 0);  // accepting starts nothing by itself
  back();
  EXPECT_TRUE(exitOpen());
  EXPECT_TRUE(active("BlackTexture"));
  EXPECT_FALSE(active("PlayBtn"));
  EXPECT_FALSE(active("RateBtn"));
  EXPECT_TRUE(log().contains("Exit Button Pressed"));
}

TEST_F(MainMenuTest, LaterStartsSkipTheNoticeStartTheWrapperOnceThenHideTheBanner) {
  prefs().setInt("Privacy", 1);
  load("MainMenuScene");
  EXPECT_FALSE(active("PrivacyBox"));
  EXPECT_TRUE(loom::MainMenu::ExitIsOk);
  EXPECT_EQ(ads->initializations, 1);
  EXPECT_EQ(ads->banners, 1);
  EXPECT_EQ(ads->hiddenBanners, 0);

  ads->initialized = true;
  load("MainMenuScene");
  EXPECT_EQ(ads->initializations, 1);
  EXPECT_EQ(ads->hiddenBanners, 1);
}

TEST_F(MainMenuTest, TheNoticeButtonShowsItAgainAndStopsTheBackKey) {
  acceptNotice();
  click("PrivacyBtn");
  EXPECT_TRUE(active("PrivacyBox"));
  EXPECT_FALSE(loom::MainMenu::ExitIsOk);
  back();
  EXPECT_FALSE(exitOpen());
}

TEST_F(MainMenuTest, BackKeyIsIgnoredWhileTheSettingsPanelIsOpenOrTheConfirmationIsUp) {
  acceptNotice();
  click("SettingBtn");
  ASSERT_TRUE(active("SettingPanelPopup"));
  back();
  EXPECT_FALSE(exitOpen());
  click("SettingCloseBtn");

  back();
  ASSERT_TRUE(exitOpen());
  log().clear();
  back();
  EXPECT_FALSE(log().contains("Exit Button Pressed"));
}

TEST_F(MainMenuTest, NoClosesTheConfirmationButAHeldKeyOpensItAgainOnTheNextFrame) {
  acceptNotice();
  back();
  click("NoBtn");
  EXPECT_FALSE(exitOpen());
  EXPECT_FALSE(active("BlackTexture"));
  EXPECT_TRUE(active("PlayBtn"));
  EXPECT_TRUE(active("RateBtn"));

  back();
  holdBack(true);
  click("NoBtn");
  EXPECT_TRUE(exitOpen());  // reopened on the frame after no
}

TEST_F(MainMenuTest, YesQuitsAndAPanelWithoutPlayOrRateButtonsOpensAndCloses) {
  auto* exit = engine().findComponent<loom::ExitPopUp>();
  exit->playOfMainPage = nullptr;
  exit->rateOfMainPage = nullptr;
  acceptNotice();
  back();
  ASSERT_TRUE(exitOpen());
  click("NoBtn");
  EXPECT_FALSE(exitOpen());
  back();
  click("YesBtn");
  EXPECT_TRUE(engine().device.quitRequested());
}

TEST_F(MainMenuTest, PlayReachesTheModeSelectionThroughTheLoadingScreen) {
  acceptNotice();
  const int before = clicks();
  click("PlayBtn");
  EXPECT_EQ(clicks(), before + 1);
  runSeconds(0.45);
  EXPECT_EQ(engine().activeScene(), "MainMenuScene");
  runSeconds(0.1);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
  EXPECT_EQ(loom::LoadingMenu::_nameOfscene, "SelectionMode1");
  runSeconds(4.1);
  EXPECT_EQ(engine().activeScene(), "SelectionMode1");
}

TEST_F(MainMenuTest, RateOpensTheStorePageOfTheRunningAppAndTheDailyRewardShowsNothingYet) {
  engine().device.applicationIdentifier = "org.example.rugs";
  acceptNotice();
  click("RateBtn");
  EXPECT_EQ(backend_.lastAddress, "market://details?id=org.example.rugs");
  EXPECT_FALSE(log().contains(eng::LogLevel::Warning, "Nothing on this device can open market://details?id=org.example.rugs"));
  backend_.opensAddresses = false;
  click("RateBtn");
  EXPECT_TRUE(log().contains(eng::LogLevel::Warning, "Nothing on this device can open market://details?id=org.example.rugs"));
  const auto objectsBefore = engine().objects().size();
  click("DailyRewardBtn");
  EXPECT_EQ(engine().objects().size(), objectsBefore);
  EXPECT_EQ(engine().activeScene(), "MainMenuScene");
}

}  // namespace
