// The simulated ad network: answers on later frames, fill modes, no double loads, the house ads
// on screen and the input they take, and the pacing of interstitials.
#include "platform/packages/ad_mediation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/harness.h"
#include "support/temp_file.h"

using namespace eng;

namespace {

// Plays the simulated ad network through engine frames: a unit is loaded, answers after a delay,
// is shown as objects in the scene and is closed by a click on its close button. Tests subscribe
// to the network's events and compare what they heard with the state it reports. Initialisation
// comes before the loads, and showLoaded chains these steps for the full-screen formats. Tests
// with several cases call SetUp again for each, after which settings and subscriptions have to be
// made anew.
constexpr const char* kUnit = "unit-1";
// Long enough and of allowed characters, so isWellFormedSdkKey accepts it; the banner test also
// searches the trace for it.
const std::string kKey(86, 'k');

class AdMediationTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    engine().create("EventSystem").add<EventSystem>();
    ads().settings.pacing = {0, 0};  // adverts at the moments each case asks; the pacing case sets its own
  }
  // Looked up on each call instead of being kept, so it follows the current engine after a
  // repeated SetUp.
  AdMediation& ads() { return AdMediation::of(engine()); }

  void initialise() {
    ads().setSdkKey(kKey);
    ads().initialize();
    ASSERT_TRUE(runUntil([&] { return ads().isInitialized(); }, 2));
  }

  // Loads a unit of `rewarded` kind to readiness and shows it.
  void showLoaded(bool rewardedVideo) {
    initialise();
    rewardedVideo ? ads().loadRewardedAd(kUnit) : ads().loadInterstitial(kUnit);
    // One second covers the normal fill's half-second delay, so this helper suits only fill modes
    // that succeed that quickly.
    ASSERT_TRUE(runUntil([&] { return rewardedVideo ? ads().isRewardedAdReady(kUnit) : ads().isInterstitialReady(kUnit); }, 1));
    rewardedVideo ? ads().showRewardedAd(kUnit) : ads().showInterstitial(kUnit);
    ASSERT_NE(ads().fullScreenAd(), nullptr);
  }

  SceneObject* close() { return find(AdMediation::kCloseName); }
  // False both when there is no close button and when one exists but is still hidden.
  bool closeShown() { return close() && close()->activeInHierarchy(); }
};

TEST_F(AdMediationTest, LoadsAnswerOnALaterFrameAfterTheirDelayAndAreNotStartedTwice) {
  struct Case {
    AdFill fill;
    double seconds;
    bool loads;
  };
  for (const Case& c : {Case{AdFill::Fill, 0.5, true}, Case{AdFill::NoFill, 0.5, false}, Case{AdFill::Slow, 8, true}}) {
    SetUp();
    ads().settings.fill = c.fill;
    initialise();
    std::vector<std::string> heard;
    ads().interstitial.loaded.subscribe([&](const std::string&, const AdInfo&) { heard.push_back("loaded"); });
    ads().interstitial.loadFailed.subscribe([&](const std::string&, const AdError&) { heard.push_back("failed"); });
    ads().loadInterstitial(kUnit);
    // Repeats the request while the first is still pending; it must add neither a second load nor
    // a second answer.
    ads().loadInterstitial(kUnit);
    EXPECT_TRUE(heard.empty()) << "no answer inside the call";
    // Brackets the delay by 0.05 s on each side: a slow load must be silent at 7.95 s and answered
    // by 8.05 s.
    runSeconds(c.seconds - 0.05);
    EXPECT_TRUE(heard.empty());
    runSeconds(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{c.loads ? "loaded" : "failed"}) << c.seconds;
    EXPECT_EQ(ads().loadsStarted(kUnit), 1);
    EXPECT_EQ(ads().isInterstitialReady(kUnit), c.loads);
  }
}

TEST_F(AdMediationTest, FlakyFillFailsAboutHalfTheLoadsAndRepeatsExactly) {
  // Each run starts from its own SetUp, so equal lists mean the pattern of fills repeats from a
  // fresh engine.
  auto outcomes = [this] {
    SetUp();
    ads().settings.fill = AdFill::Flaky;
    initialise();
    std::vector<bool> filled;
    ads().rewarded.loaded.subscribe([&](const std::string&, const AdInfo&) { filled.push_back(true); });
    ads().rewarded.loadFailed.subscribe([&](const std::string&, const AdError&) { filled.push_back(false); });
    for (int i = 0; i < 20; ++i) {
      ads().loadRewardedAd(kUnit);
      // Longer than the half-second load delay, so each pass hears its one answer before the next
      // begins.
      runSeconds(0.6);
      // A filled ad is shown and closed, so that the next pass starts with nothing ready and its
      // load gives a new answer.
      if (ads().isRewardedAdReady(kUnit)) {
        ads().showRewardedAd(kUnit);
        step();
        close()->get<Button>()->click();
      }
    }
    return filled;
  };
  const std::vector<bool> first = outcomes();
  ASSERT_EQ(first.size(), 20u);
  const auto fills = std::count(first.begin(), first.end(), true);
  // Accepts 5 to 15 fills out of 20, a wide band around one half.
  EXPECT_GT(fills, 4);
  EXPECT_LT(fills, 16);
  EXPECT_EQ(outcomes(), first);
}

TEST_F(AdMediationTest, InitialisationNeedsAWellFormedKeyAndFinishesOnlyOnline) {
  for (const std::string& bad : {std::string(85, 'a'), std::string(86, '-'), std::string()}) {
    EXPECT_FALSE(isWellFormedSdkKey(bad)) << bad;
  }
  // 40 letters, 40 digits and 6 more characters make exactly 86, and the underscore is allowed.
  EXPECT_TRUE(isWellFormedSdkKey(std::string(40, 'a') + std::string(40, '9') + "_ZZZZZ"));

  ads().setSdkKey("short");
  ads().initialize();
  runSeconds(1);
  EXPECT_FALSE(ads().isInitialized());
  EXPECT_TRUE(log().contains(LogLevel::Error, "Ad mediation: the SDK key is not 86 letters, digits or '_'; it was refused"));
  // The refusal is logged, but the refused key itself must not appear in any log line.
  for (const LogLine& line : log().lines()) EXPECT_EQ(line.text.find("short"), std::string::npos) << line.text;

  int finished = 0;
  ads().initialized.subscribe([&](const SdkConfiguration&) { ++finished; });
  engine().device.reachability = Reachability::NotReachable;
  ads().setSdkKey(kKey);
  ads().initialize();
  // A second call while the first still waits for a connection must not lead to a second finished
  // event.
  ads().initialize();
  runSeconds(3);
  EXPECT_EQ(finished, 0);
  engine().device.reachability = Reachability::CarrierData;
  // Nothing calls initialize again: the waiting attempt completes by itself once the device is
  // online.
  runSeconds(1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ads().isInitialized());
}

TEST_F(AdMediationTest, InterstitialTakesAllInputAndOffersItsCloseAfterTwoRealSeconds) {
  int gameClicks = 0, closes = 0;
  SceneObject& canvas = engine().create("GameCanvas");
  canvas.add<ScreenCanvas>();
  SceneObject& button = engine().create("GameButton", &canvas);
  button.add<Image>().size = {400, 400};
  button.add<Button>().addListener([&] { ++gameClicks; });
  ads().interstitial.hidden.subscribe([&](const std::string&, const AdInfo&) { ++closes; });

  showLoaded(false);
  engine().clock.setTimeScale(0);  // real time runs on while the game is paused
  // Stops just short of the two-second wait; the 0.2 s further down carries it past.
  runSeconds(1.9);
  EXPECT_FALSE(closeShown());
  click("GameButton");
  EXPECT_EQ(gameClicks, 0) << "the advert takes the press";
  // The press is hidden from polled input too, not just from the game's buttons.
  EXPECT_FALSE(engine().input.pointerHeld());
  runSeconds(0.2);
  ASSERT_TRUE(closeShown());
  click(AdMediation::kCloseName);
  EXPECT_EQ(ads().fullScreenAd(), nullptr);
  // The ad leaves the screen at once; this frame lets its hidden event be delivered before it is
  // counted.
  step();
  EXPECT_EQ(closes, 1);
  // The same button answers now, which shows that the earlier zero was the advert's doing.
  click("GameButton");
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdMediationTest, RewardedVideoGrantsItsRewardOnlyAtTheEndOfItsCountdown) {
  // The two times lie on either side of the five-second countdown: leaving at 4.8 s earns nothing,
  // leaving at 5.2 s earns the reward.
  for (double closeAfter : {4.8, 5.2}) {
    SetUp();
    std::vector<std::string> heard;
    ads().rewarded.receivedReward.subscribe(
        [&](const std::string&, const AdReward&, const AdInfo&) { heard.push_back("reward"); });
    ads().rewarded.hidden.subscribe([&](const std::string&, const AdInfo&) { heard.push_back("hidden"); });
    showLoaded(true);
    ASSERT_TRUE(closeShown()) << "a video can be left at any time";
    runSeconds(closeAfter);
    EXPECT_EQ(ads().rewardEarned(), closeAfter > 5);
    click(AdMediation::kCloseName);
    step();
    // The order is part of the check: the reward must be heard before the ad reports that it is
    // hidden.
    const std::vector<std::string> expected =
        closeAfter > 5 ? std::vector<std::string>{"reward", "hidden"} : std::vector<std::string>{"hidden"};
    EXPECT_EQ(heard, expected) << closeAfter;
  }
}

// An interstitial waits for the first seconds of the game and for the interval after the last
// full-screen ad of either format closed; a refused show shows nothing, tells nothing but the
// trace and keeps the ad ready. Videos are never held back.
TEST_F(AdMediationTest, InterstitialsArePacedFromTheStartAndFromTheLastFullScreenAdClosed) {
  struct Case {
    const char* what;
    bool videoBefore;     // a full-screen ad shown and closed first, at once: a video, else an interstitial
    double closedFor;     // real time from that close to the request
    bool shows;
  };
  const TempFile trace("ad_pacing.jsonl");
  for (const Case& c : {Case{"interstitial closed 119 s ago", false, 119, false}, Case{"interstitial closed 120 s ago", false, 120, true},
                        Case{"video closed 119 s ago", true, 119, false}, Case{"video closed 120 s ago", true, 120, true}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    showLoaded(c.videoBefore);
    // Set only after the first ad was shown. The first number is the interval after a full-screen
    // ad closes, the second the wait from the start of the game, kept at zero here so that only
    // the interval can refuse.
    ads().settings.pacing = {120, 0};
    if (!c.videoBefore) runSeconds(2.1);  // an interstitial's close shows after its wait
    // The interval is measured from this close, not from when the ad was shown.
    click(AdMediation::kCloseName);
    ASSERT_EQ(ads().fullScreenAd(), nullptr);
    ads().loadInterstitial(kUnit);
    // Also gives the load ample time to finish, so a refusal at 119 s cannot be for want of a
    // ready ad.
    runSeconds(c.closedFor);
    ads().showInterstitial(kUnit);
    EXPECT_EQ(ads().fullScreenAd() != nullptr, c.shows);
    EXPECT_EQ(ads().isInterstitialReady(kUnit), !c.shows) << "a refused ad stays ready";
  }

  // The first three minutes of the game; then a video straight after an interstitial.
  SetUp();
  // Opened after SetUp, because the trace belongs to the engine that SetUp has just made.
  ASSERT_TRUE(engine().trace.open(trace.path.string()));
  ads().settings.pacing = {120, 180};
  int displayed = 0, failed = 0;
  ads().interstitial.displayed.subscribe([&](const std::string&, const AdInfo&) { ++displayed; });
  ads().interstitial.displayFailed.subscribe([&](const std::string&, const AdError&, const AdInfo&) { ++failed; });
  initialise();
  ads().loadInterstitial(kUnit);
  ads().loadRewardedAd(kUnit);
  // Subtracts the time initialisation has already used, so the request falls at 179 s of game time
  // rather than 179 s after the loads.
  runSeconds(179 - engine().clock.realTime());
  ads().showInterstitial(kUnit);
  step();
  EXPECT_EQ(ads().fullScreenAd(), nullptr) << "capped at 179 s";
  EXPECT_EQ(displayed + failed, 0) << "a capped show delivers no event";
  // One more second reaches 180 s. The refused ad was kept, so it can be shown without another
  // load.
  runSeconds(1);
  ads().showInterstitial(kUnit);
  ASSERT_NE(ads().fullScreenAd(), nullptr) << "shown at 180 s";
  runSeconds(2.1);
  click(AdMediation::kCloseName);
  // Comes right after an interstitial closed, well inside the 120 s interval that would hold back
  // another interstitial.
  ads().showRewardedAd(kUnit);
  EXPECT_TRUE(ads().showingRewarded()) << "videos are not paced";
  engine_.reset();  // closes the trace
  std::ifstream in(trace.path);
  int capped = 0;
  // Counts trace lines that hold all three fragments. Only the refusal at 179 s should match,
  // since the later interstitial and the video were both shown.
  for (std::string line; std::getline(in, line);)
    if (line.find(R"("ev":"ad")") != std::string::npos && line.find(R"("event":"capped")") != std::string::npos &&
        line.find(R"("format":"interstitial")") != std::string::npos)
      ++capped;
  EXPECT_EQ(capped, 1);
  EXPECT_EQ(displayed, 1);
}

// The trace names the wait that held an interstitial back in whole seconds, however long it is.
TEST_F(AdMediationTest, ACappedShowNamesItsWaitInTheTrace) {
  const TempFile trace("ad_pacing_detail.jsonl");
  // The second wait is too large for a 32-bit integer and the third for any built-in integer type,
  // so the text cannot come from a plain integer conversion; the third is expected in exponent
  // form.
  for (const auto& [wait, detail] : {std::pair{180.0, "first 180 s of the game"},
                                     std::pair{3e9, "first 3000000000 s of the game"},
                                     std::pair{1e300, "first 1e+300 s of the game"}}) {
    SCOPED_TRACE(detail);
    SetUp();
    ASSERT_TRUE(engine().trace.open(trace.path.string()));
    ads().settings.pacing = {0, wait};
    initialise();
    ads().loadInterstitial(kUnit);
    // The ad must be ready, or the show would fail for lack of one instead of being capped.
    ASSERT_TRUE(runUntil([&] { return ads().isInterstitialReady(kUnit); }, 1));
    ads().showInterstitial(kUnit);
    engine_.reset();  // closes the trace
    std::ifstream in(trace.path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The closing quote is part of the search, so the detail must end exactly there.
    EXPECT_NE(text.find(std::string(R"("detail":")") + detail + "\""), std::string::npos) << text.substr(text.size() - 400);
  }
}

// Even an immediate failure is not reported inside the call: the count is still 0 after
// showRewardedAd and becomes 1 with the next frame.
TEST_F(AdMediationTest, ShowingWithNothingReadyFailsOnALaterFrame) {
  initialise();
  int failures = 0;
  ads().rewarded.displayFailed.subscribe([&](const std::string&, const AdError&, const AdInfo&) { ++failures; });
  ads().showRewardedAd(kUnit);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(ads().fullScreenAd(), nullptr);
  step();
  EXPECT_EQ(failures, 1);
}

TEST_F(AdMediationTest, BannerShowsOnceLoadedWhileWantedAndEveryEventIsTraced) {
  const TempFile trace("ad_mediation_trace.jsonl");
  ASSERT_TRUE(engine().trace.open(trace.path.string()));
  ads().showBanner("banner-1");  // before the banner exists: remembered, nothing drawn
  initialise();
  // Creating the banner is enough to start its load. It appears within 0.6 s because the earlier
  // showBanner call was remembered.
  ads().createBanner("banner-1", BannerPosition::BottomCenter);
  EXPECT_FALSE(ads().bannerOnScreen("banner-1"));
  runSeconds(0.6);
  EXPECT_TRUE(ads().bannerOnScreen("banner-1"));
  // Hiding takes effect at once, with no frame needed in between.
  ads().hideBanner("banner-1");
  EXPECT_FALSE(ads().bannerOnScreen("banner-1"));
  engine_.reset();  // closes the trace
  std::ifstream in(trace.path);
  std::string line, all;
  while (std::getline(in, line)) all += line + "\n";
  // The two fields are matched as neighbours, so this also relies on the order in which the trace
  // writes them.
  EXPECT_NE(all.find(R"("event":"loaded","format":"banner")"), std::string::npos) << all;
  EXPECT_NE(all.find(R"("ev":"ad")"), std::string::npos);
  // The SDK key must not reach the trace, even though initialisation was traced as well.
  EXPECT_EQ(all.find(kKey), std::string::npos);
}

}  // namespace
