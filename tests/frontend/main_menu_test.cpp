// The main menu: device set-up, the privacy notice and the advertising calls it allows, the
// buttons, and the exit confirmation on the back key.
#include "frontend/ExitPopUp.h"
#include "frontend/short_note.h"
#include "menu_fixture.h"
#include "platform/packages/reward_calendar.h"
#include "platform/ui/ui.h"
#include "scenes/image_cache.h"
#include "scenes/later_pictures.h"

namespace {

class MainMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load("MainMenuScene");
  }
  bool exitOpen() { return active("ExitPopBg"); }
};

// Searches depth first below the root and gives null when nothing matches; the root's own name is
// not tested. It finds a part within one panel, which a search by name alone cannot do for "Card",
// used by both the exit confirmation and the settings panel.
eng::SceneObject* descendant(eng::SceneObject& root, const std::string& name) {
  for (eng::SceneObject* child : root.children()) {
    if (child->name == name) return child;
    if (eng::SceneObject* found = descendant(*child, name)) return found;
  }
  return nullptr;
}

// What the menu shows at first start (the notice, the backdrop) is drawn while it is built; what
// it builds hidden (the exit confirmation, the settings panel, the calendar's carpets) only after
// its first frame, in the background. Every texture then holds exactly its picture.
TEST_F(MainMenuTest, HiddenPanelsAreDrawnAfterTheFirstFrameEachWithItsPicture) {
  // SetUp has already loaded this scene once, so its pictures may be in the cache. Emptying it and
  // restarting makes the next load start with nothing drawn.
  loom::kit::imageCache().clear();
  restart();
  load("MainMenuScene");
  // A root equal to the name is looked up directly, since descendant does not test the root
  // itself.
  auto texture = [&](const std::string& root, const std::string& name) {
    eng::SceneObject* o = root == name ? find(name) : descendant(*find(root), name);
    EXPECT_TRUE(o) << root << "/" << name;
    return o ? o->get<eng::Image>()->sprite->texture : nullptr;
  };
  // The list keeps the textures themselves, so the same ones are examined twice: waiting before
  // the background drawing, filled after it.
  std::vector<eng::TexturePtr> hidden = {texture("ExitPopBg", "Card"), texture("ExitPopBg", "YesBtn"),
                                         texture("SettingPanelPopup", "Card"), texture("SettingPanelPopup", "Ribbon"),
                                         texture("SettingPanelPopup", "HomeBtn")};
  for (const auto& reward : eng::RewardCalendar::of(engine()).rewards) hidden.push_back(reward.picture->texture);
  for (const char* shown : {"PrivacyBox", "Backdrop", "HeroCarpet"})
    EXPECT_FALSE(texture(shown, shown)->waitingForFill()) << shown;
  for (const auto& t : hidden) {
    EXPECT_TRUE(t->waitingForFill()) << t->name;
    EXPECT_FALSE(loom::kit::imageCache().holds(t->name)) << t->name;
  }

  // The end of the first frame is played by hand here, without a step. Waiting for the worker must
  // follow it, or the comparisons below could run while pictures are still being drawn.
  loom::kit::laterPictures().afterFrame();
  loom::kit::laterPictures().waitForWorker();
  for (const auto& t : hidden) {
    SCOPED_TRACE(t->name);
    // This check has to stop the test: without a held picture, the maker passed to get would
    // supply an empty image to compare with.
    ASSERT_TRUE(loom::kit::imageCache().holds(t->name));
    const art::Image& picture = loom::kit::imageCache().get(t->name, [] { return art::Image(); });
    const auto bytes = t->raw();
    // Given both ends of both ranges, std::equal compares lengths as well as bytes, so a texture
    // of another size fails too.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), picture.rgba.begin(), picture.rgba.end()));
  }
}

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
  EXPECT_EQ(ads->initializations, 1) << "adverts waited for the answer and start with it";
  EXPECT_EQ(ads->banners, 1);
  back();
  EXPECT_TRUE(exitOpen());
  EXPECT_TRUE(active("BlackTexture"));
  EXPECT_FALSE(active("PlayBtn"));
  EXPECT_FALSE(active("RateBtn"));
  EXPECT_TRUE(log().contains("Exit Button Pressed"));
}

TEST_F(MainMenuTest, LaterStartsSkipTheNoticeStartTheWrapperOnceThenHideTheBanner) {
  // The load in SetUp ran without this key and made no advertising call, so the counts of one
  // below come from the second load alone.
  prefs().setInt("Privacy", 1);
  load("MainMenuScene");
  EXPECT_FALSE(active("PrivacyBox"));
  EXPECT_TRUE(loom::game(engine()).ExitIsOk);
  EXPECT_EQ(ads->initializations, 1);
  EXPECT_EQ(ads->banners, 1);
  EXPECT_EQ(ads->hiddenBanners, 0);

  // The recorder is told by hand that the wrapper is running. The next start must then leave the
  // initialization count at one and hide the banner instead.
  ads->initialized = true;
  load("MainMenuScene");
  EXPECT_EQ(ads->initializations, 1);
  EXPECT_EQ(ads->hiddenBanners, 1);
}

TEST_F(MainMenuTest, TheNoticeButtonShowsItAgainAndStopsTheBackKey) {
  acceptNotice();
  click("PrivacyBtn");
  EXPECT_TRUE(active("PrivacyBox"));
  EXPECT_FALSE(loom::game(engine()).ExitIsOk);
  back();
  EXPECT_FALSE(exitOpen());
}

// With the settings panel open the back key closes it, as on every other screen, and does not
// ask to leave; the next press does.
TEST_F(MainMenuTest, BackKeyClosesTheSettingsPanelAndIsIgnoredWhileTheConfirmationIsUp) {
  acceptNotice();
  click("SettingBtn");
  ASSERT_TRUE(active("SettingPanelPopup"));
  back();
  EXPECT_FALSE(active("SettingPanelPopup"));
  EXPECT_FALSE(exitOpen());
  EXPECT_EQ(engine().clock.timeScale(), 1);
  step();  // the key is up again

  back();
  ASSERT_TRUE(exitOpen());
  log().clear();
  back();
  EXPECT_FALSE(log().contains("Exit Button Pressed"));
}

// The gift button carries a mark exactly while the calendar has a claim ready: on the first
// day, again on the next date, never once all days are claimed.
TEST_F(MainMenuTest, TheGiftButtonIsMarkedWhileAClaimIsReady) {
  acceptNotice();
  eng::RewardCalendar& calendar = eng::RewardCalendar::of(engine());
  int day = *eng::parseCalendarDate("2027-02-03");
  calendar.dateOverride = day;
  step();
  EXPECT_TRUE(active("ClaimBadge"));
  for (std::size_t claimed = 0; claimed < calendar.rewards.size(); ++claimed) {
    SCOPED_TRACE(claimed);
    ASSERT_TRUE(calendar.claim());
    step();
    EXPECT_FALSE(active("ClaimBadge")) << "claimed today";
    calendar.dateOverride = ++day;
    step();
    EXPECT_EQ(active("ClaimBadge"), claimed + 1 < calendar.rewards.size());
  }
}

// The notice must be answered: the back key leaves it up and says so in a short note, which
// goes by itself; the key opens no confirmation.
TEST_F(MainMenuTest, OnThePrivacyNoticeTheBackKeySaysItNeedsAnAnswer) {
  ASSERT_TRUE(active("PrivacyBox"));
  EXPECT_FALSE(active("NotePlate"));
  back();
  EXPECT_TRUE(active("PrivacyBox"));
  EXPECT_FALSE(exitOpen());
  ASSERT_TRUE(active("NotePlate"));
  EXPECT_NE(find("NoteText")->get<eng::Text>()->text.find("ACCEPT"), std::string::npos);
  runSeconds(loom::ShortNote::kSeconds + 0.5);
  EXPECT_FALSE(active("NotePlate"));
  EXPECT_TRUE(active("PrivacyBox"));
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
  // The hold is set before the click, so the key is still down when the confirmation closes and
  // the next frame reads it as a new request.
  holdBack(true);
  click("NoBtn");
  EXPECT_TRUE(exitOpen());  // reopened on the frame after no
}

TEST_F(MainMenuTest, YesQuitsAndAPanelWithoutPlayOrRateButtonsOpensAndCloses) {
  auto* exit = engine().findComponent<loom::ExitPopUp>();
  // Opening hides these two buttons and closing shows them again, so both paths must cope with
  // null references.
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

TEST_F(MainMenuTest, RateOpensTheStorePageOfTheRunningAppAndTheDailyRewardShowsNothingYet) {
  // The store address is built from this identifier, so it is set before the click.
  engine().device.applicationIdentifier = "org.example.rugs";
  acceptNotice();
  click("RateBtn");
  EXPECT_EQ(backend_.lastAddress, "market://details?id=org.example.rugs");
  EXPECT_FALSE(log().contains(eng::LogLevel::Warning, "Nothing on this device can open market://details?id=org.example.rugs"));
  // From here the backend refuses to open addresses, and only then does the same click log the
  // warning.
  backend_.opensAddresses = false;
  click("RateBtn");
  EXPECT_TRUE(log().contains(eng::LogLevel::Warning, "Nothing on this device can open market://details?id=org.example.rugs"));
  // An unchanged object count and scene show that the button neither builds a popup nor leaves the
  // menu.
  const auto objectsBefore = engine().objects().size();
  click("DailyRewardBtn");
  EXPECT_EQ(engine().objects().size(), objectsBefore);
  EXPECT_EQ(engine().activeScene(), "MainMenuScene");
}

}  // namespace
