// The loading screen's passes: which panel shows, when the interstitial is asked for, when the
// target loads, and the camera it holds.
#include "core/game_session.h"
#include "frontend/LoadingMenu.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "support/recording_ads.h"

namespace {

constexpr const char* kTarget = "TargetTest";

class LoadingMenuTest : public Harness {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines after it need its engine. The advert recorder
    // goes in before any scene loads, so calls made at a scene's start are counted too.
    Harness::SetUp();
    loom::registerLoadingScene();
    eng::SceneRegistry::add(kTarget, [](eng::Engine& e) { e.create("Target"); });
    ads = &RecordingAds::install(engine());
  }
  void enter() {
    loom::LoadingMenu::goTo(engine(), kTarget);
    step();
  }
  bool shown(const char* panel) { return find(panel)->activeSelf(); }
  RecordingAds* ads = nullptr;
};

struct Pass {
  int addcountBefore;
  bool reachable;
  const char* reachLine;  // "2" reachable, "1" not
  bool advertPanel;
  bool interstitial;
};

TEST_F(LoadingMenuTest, EachPassShowsItsPanelAsksForTheInterstitialAtHalfFillAndLoadsTheTargetAfterFourSeconds) {
  const Pass passes[] = {
      {0, true, "2", false, false},   // first pass of a launch: odd, plain
      {1, true, "2", true, true},     // even with internet: advert panel
      {1, false, "1", false, true},   // even without internet: plain, the request is still made
      {2, false, "1", false, false},  // odd without internet
      {4, true, "2", false, false},   // odd again
  };
  for (const Pass& p : passes) {
    // The trace packs the row into one number: addcount times ten plus reachability, so 41 is the
    // row {4, true} and 10 is {1, false}.
    SCOPED_TRACE(p.addcountBefore * 10 + p.reachable);
    // Starting from the target makes the loading screen come up afresh in each pass. The log and
    // counters are cleared after this load, so they hold only what the pass itself causes.
    load(kTarget);
    log().clear();
    ads->interstitials = ads->banners = 0;
    // Entering raises this by one, and the raised value decides: 1 becomes 2, which is even and
    // asks for the interstitial, while 0, 2 and 4 become 1, 3 and 5.
    loom::game(engine()).manager.addcount = p.addcountBefore;
    engine().device.reachability = p.reachable ? eng::Reachability::CarrierData : eng::Reachability::NotReachable;

    enter();
    EXPECT_EQ(engine().activeScene(), "LoadingMenu");
    EXPECT_EQ(loom::game(engine()).manager.addcount, p.addcountBefore + 1);
    EXPECT_EQ(ads->banners, 1);
    EXPECT_TRUE(log().contains(p.reachLine));
    EXPECT_EQ(log().contains("3"), p.advertPanel);
    EXPECT_EQ(shown("LoadingAdd"), p.advertPanel);
    EXPECT_EQ(shown("Loading"), !p.advertPanel);

    // The waits bracket each moment: 1.95 then 2.05 seconds around the request, 3.95 then 4.10
    // around the change of scene. A linear four-second fill stands near 0.51 at 2.05 seconds,
    // within the tolerance below.
    runSeconds(1.95);
    EXPECT_EQ(ads->interstitials, 0);
    runSeconds(0.1);
    EXPECT_EQ(ads->interstitials, p.interstitial ? 1 : 0);
    EXPECT_EQ(log().contains("Shiw"), p.interstitial);
    EXPECT_NEAR(find("FilingBar")->get<eng::Image>()->fillAmount, 0.5f, 0.03f);

    runSeconds(1.9);
    EXPECT_EQ(engine().activeScene(), "LoadingMenu");
    runSeconds(0.15);
    EXPECT_EQ(engine().activeScene(), kTarget);
  }
}

TEST_F(LoadingMenuTest, TheCameraReturnsToItsViewSizeTheNextFrame) {
  enter();
  eng::Camera& camera = *engine().mainCamera();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 9.2f);
  // Moving the size off its value shows that the screen writes it back on a later frame, not only
  // at its start.
  camera.orthographicSize = 9.7f;
  step();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 9.2f);
  EXPECT_EQ(loom::LoadingMenu::instance(engine())->object().name, "LoadingMenu");
}

}  // namespace
