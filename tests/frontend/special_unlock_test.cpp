// The special-mode unlock on the mode selection with the real wrapper and the simulated network:
// offline, no fill and a watched video, the unlock surviving a restart, and the threshold button.
#include "core/game_session.h"
#include "frontend/UnlockingMode.h"
#include "frontend/video_notice.h"
#include "platform/packages/ad_mediation.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace {

// Derives from Harness and not from MenuTest, so no RecordingAds is installed and the advertising
// calls reach the mediation itself.
class SpecialUnlockTest : public Harness {
 protected:
  // Begins a new launch inside the running test; a second call in one test stands for the next
  // start of the game. Reachability and fill are set before the scene loads, so that its first
  // video request already meets them.
  void open(eng::Reachability reachability, eng::AdFill fill) {
    SetUp();
    prefs().setInt("Privacy", 1);  // a player who has accepted the privacy notice
    loom::game(engine()).manager.CarpetsSelection = 5;  // a level played before: the outcome still comes here
    loom::registerModeSelectionScene();
    engine().device.reachability = reachability;
    eng::AdMediation::of(engine()).settings.fill = fill;
    load("SelectionMode1");
    // Time for that first request to be answered: with NoFill the notice is already up when this
    // returns.
    runSeconds(1);
  }
  bool shown(const char* name) { return engine().find(name) != nullptr; }
  // What the no-video notice says: its title and message.
  using Words = std::pair<std::string, std::string>;
  static Words words(const char* title, const char* message) { return {title, message}; }
  // Looks only at the direct children of the notice; a missing title or message stays empty and
  // fails the comparison. The notice must be up, as the pointer is used unchecked, so the tests
  // assert it first.
  Words noticeWords() {
    eng::SceneObject* notice = engine().find("CheckInternet");
    Words shown;
    for (eng::SceneObject* child : notice->children()) {
      if (child->name == "Title") shown.first = child->get<eng::Text>()->text;
      if (child->name == "Message") shown.second = child->get<eng::Text>()->text;
    }
    return shown;
  }
  bool specialUsable() { return find("SpecialCarpetBtn")->get<eng::Button>()->interactable; }
  float timeScale() { return engine().clock.timeScale(); }
};

TEST_F(SpecialUnlockTest, OfflineYesShowsTheConnectionPanelAndStaysPausedUntilOk) {
  open(eng::Reachability::NotReachable, eng::AdFill::Fill);
  click("SpecialUnlockBtn");
  EXPECT_TRUE(shown("PermissionForAd"));
  EXPECT_EQ(timeScale(), 0);
  click("YesBtn");
  EXPECT_FALSE(shown("PermissionForAd"));
  ASSERT_TRUE(shown("CheckInternet"));
  EXPECT_EQ(noticeWords(), words(loom::VideoNotice::kOfflineTitle, loom::VideoNotice::kOfflineMessage));
  // The notice does not go by itself: after two seconds the game is still paused, and the ok
  // resumes it.
  runSeconds(2);
  EXPECT_EQ(timeScale(), 0);
  click("OkBtn");
  EXPECT_FALSE(shown("CheckInternet"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(specialUsable());
}

// The notice comes up here without a press, from the request made as the screen starts.
TEST_F(SpecialUnlockTest, ALoadFailureWithoutARequestShowsTheConnectionPanelAndPauses) {
  open(eng::Reachability::LocalNetwork, eng::AdFill::NoFill);
  ASSERT_TRUE(shown("CheckInternet"));
  EXPECT_EQ(noticeWords(), words(loom::VideoNotice::kNoVideoTitle, loom::VideoNotice::kNoVideoMessage))
      << "online, the network has no video: nothing to say about the connection";
  EXPECT_EQ(timeScale(), 0);
  click("OkBtn");
  click("SpecialUnlockBtn");
  click("YesBtn");  // nothing is loaded: only a request, the question stays
  EXPECT_TRUE(shown("PermissionForAd"));
  click("NoBtn");
  EXPECT_FALSE(shown("PermissionForAd"));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(SpecialUnlockTest, AWatchedVideoStoresTheUnlockAtOnceOpensItAtTheOkAndItSurvivesARestart) {
  open(eng::Reachability::CarrierData, eng::AdFill::Fill);
  openPrefsFile();
  // open() stored this before the preferences file was opened, so it is stored again for the
  // preferences now in use.
  prefs().setInt("Privacy", 1);
  click("SpecialUnlockBtn");
  click("YesBtn");
  ASSERT_TRUE(eng::AdMediation::of(engine()).showingRewarded());
  // The video may be closed for a reward only once it is earned, so the close button waits for
  // that, for at most 5.5 seconds.
  ASSERT_TRUE(runUntil([&] { return eng::AdMediation::of(engine()).rewardEarned(); }, 5.5));
  step();
  click(eng::AdMediation::kCloseName);
  ASSERT_TRUE(shown("youAreRewarded"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(storedPrefs().value("SpecialCarpet", 0), 1) << "stored on disk as the reward is granted";
  EXPECT_FALSE(specialUsable()) << "the button opens at the ok";
  click("OkBtn");
  EXPECT_TRUE(specialUsable());
  EXPECT_FALSE(shown("LockObj"));
  EXPECT_EQ(prefs().getInt("SpecialCarpet"), 1);

  ASSERT_TRUE(prefs().save());

  open(eng::Reachability::CarrierData, eng::AdFill::Fill);  // the next launch
  openPrefsFile();
  // open() loaded the scene before the file was opened. Loading it again lets the screen start
  // with the stored unlock.
  load("SelectionMode1");
  EXPECT_TRUE(specialUsable());
}

TEST_F(SpecialUnlockTest, AThresholdButtonOpensWhenTheStoredValueReachesItsIndex) {
  // Nothing is stored after the fresh SetUp, so the value compared is 0: it reaches -1 and 0,
  // which opens the button and hides its mark, but not 1, which leaves both as they were.
  for (int index : {-1, 0, 1}) {
    SetUp();
    eng::SceneObject& o = engine().create("Button");
    o.add<eng::Button>().interactable = false;
    engine().create("LockMark", &o);
    o.add<loom::UnlockScene>().myUnlockInd = index;
    step();
    EXPECT_EQ(o.get<eng::Button>()->interactable, index <= 0) << index;
    EXPECT_EQ(o.child(0)->activeSelf(), index > 0) << index;
  }
}

}  // namespace
