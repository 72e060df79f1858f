// Ten minutes without fill on a built level and on the mode selection, with the real wrapper and
// the simulated network: the full-screen units are asked again once per back-off step (1 s, then
// doubling to 60 s), every failure puts the no-connection notice up and a player answers it,
// objects, handlers and heap stay as they were, and afterwards play goes on.
//
// "Real time" is the engine's unscaled clock: the ad package times its answers by it and the
// back-off waits on it. In this fixed-step headless run it advances 1/60 s per frame whatever
// the game's time scale, which the notice sets to 0 each time it shows.
#include <malloc.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ads/AdsNetwork.h"
#include "autoplay/adverts.h"
#include "autoplay/bot.h"
#include "core/game_session.h"
#include "core/scene_names.h"
#include "frontend/LoadingMenu.h"
#include "platform/packages/ad_mediation.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace {

constexpr double kStormSeconds = 600;
constexpr double kSettleSeconds = 60;  // the back-off has reached its longest delay by then
// Heap the run may take on between the first minute and the tenth (it takes on a few hundred
// bytes): less than a byte per frame, or some 60 bytes per failed load, would exceed it.
constexpr std::size_t kHeapSlack = 4 * 1024;

class AdFailureStorm;

struct Storm {
  const char* scene;
  // Goes on playing after the storm; true once it has got somewhere.
  bool (AdFailureStorm::*playOn)();
};

class AdFailureStorm : public Harness, public ::testing::WithParamInterface<Storm> {
 public:
  void SetUp() override {
    Harness::SetUp();
    prefs().setInt("Privacy", 1);  // a player who has accepted the privacy notice
    loom::registerLoadingScene();
    loom::registerModeSelectionScene();
    loom::registerLevelGridScenes();
    loom::registerLevelScenes();
    sdk().settings.fill = eng::AdFill::NoFill;
    auto record = [this](std::vector<double>& failures) {
      return [this, &failures](const std::string&, const eng::AdError&) { failures.push_back(engine().clock.realTime()); };
    };
    sdk().rewarded.loadFailed.subscribe(record(rewardedFailures));
    sdk().interstitial.loadFailed.subscribe(record(interstitialFailures));
    sdk().banner.loadFailed.subscribe(record(bannerFailures));
  }

  std::size_t subscribers() {
    std::size_t n = sdk().initialized.subscribers() + sdk().rewarded.receivedReward.subscribers();
    for (const eng::FullScreenAdEvents* events : {static_cast<eng::FullScreenAdEvents*>(&sdk().rewarded), &sdk().interstitial})
      n += events->loaded.subscribers() + events->loadFailed.subscribers() + events->displayFailed.subscribers() +
           events->hidden.subscribers();
    return n;
  }

  // Loads started on every unit: one per failure, and at most one in flight per format.
  int loadsStarted() {
    const loom::AdsNetwork& ads = *loom::AdsNetwork::instance(engine());
    std::set<std::string> units{ads.bannerUnitId, ads.intersitialUnitId, ads.rewardedUnitId};
    int loads = 0;
    for (const std::string& unit : units) loads += sdk().loadsStarted(unit);
    return loads;
  }

  eng::AdMediation& sdk() { return eng::AdMediation::of(engine()); }

  // Runs `seconds` of frames; whenever the no-connection notice shows, answers it with OK.
  void answerNotices(double seconds) {
    const double end = engine().clock.realTime() + seconds - 1e-9;
    while (engine().clock.realTime() < end) {
      if (eng::SceneObject* ok = loom::autoplay::connectionNoticeOk(engine())) {
        pausedFrames += engine().clock.timeScale() == 0;
        ++noticesAnswered;
        click(*ok);
      } else {
        step();
      }
    }
  }

  // The level bot plays the level to its end: the loading screen takes over within 2 minutes.
  bool levelIsFinished() {
    loom::autoplay::Bot bot(engine());
    for (double t = 0; t < 120; t += kDt) {
      if (engine().activeScene() == loom::scenes::Loading) return true;
      eng::RawInput raw;
      bot.feed(raw);
      backend_.next = raw;
      step();
    }
    return false;
  }

  bool normalGridOpens() {
    click("NormalCarpetBtn");
    return runUntil([&] { return engine().activeScene() == loom::scenes::NormalGrid; }, 6);
  }

  std::vector<double> rewardedFailures, interstitialFailures, bannerFailures;
  int noticesAnswered = 0;
  int pausedFrames = 0;
};

// Each failure is followed by the next after the back-off step and the load's 0.5 s, to a frame.
void expectOneLoadPerBackOffStep(const std::vector<double>& failures, double loadSeconds, const char* unit) {
  ASSERT_GT(failures.size(), 10u) << unit;
  double delay = loom::AdsNetwork::kFirstReloadDelay;
  std::string off;
  for (std::size_t i = 1; i < failures.size(); ++i) {
    const double gap = failures[i] - failures[i - 1];
    if (gap < delay + loadSeconds - 1e-6 || gap > delay + loadSeconds + 2.0 / 60)
      off += " #" + std::to_string(i) + ": " + std::to_string(gap) + " s, not " + std::to_string(delay + loadSeconds);
    delay = std::min(delay * 2, loom::AdsNetwork::kLongestReloadDelay);
  }
  EXPECT_EQ(off, "") << unit << " failures apart";
}

TEST_P(AdFailureStorm, RequestsFollowTheBackOffMemoryStaysFlatAndPlayGoesOn) {
  load(GetParam().scene);
  answerNotices(kSettleSeconds);
  const std::size_t objects = engine().objects().size();
  const std::size_t logLines = log().lines().size();
  const std::size_t handlers = subscribers();
  const std::size_t heap = mallinfo2().uordblks;
  answerNotices(kStormSeconds - kSettleSeconds);

  EXPECT_EQ(engine().objects().size(), objects);
  EXPECT_EQ(log().lines().size(), logLines);
  EXPECT_EQ(subscribers(), handlers);
  EXPECT_LE(mallinfo2().uordblks, heap + kHeapSlack);

  const double loadSeconds = sdk().settings.loadSeconds;
  expectOneLoadPerBackOffStep(rewardedFailures, loadSeconds, "rewarded");
  expectOneLoadPerBackOffStep(interstitialFailures, loadSeconds, "interstitial");
  // The banner is the package's own: it tries again every 10 s of real time.
  for (std::size_t i = 1; i < bannerFailures.size(); ++i)
    EXPECT_NEAR(bannerFailures[i] - bannerFailures[i - 1], sdk().settings.bannerRetrySeconds + loadSeconds, 1.0 / 60);
  const int failures = static_cast<int>(rewardedFailures.size() + interstitialFailures.size() + bannerFailures.size());
  EXPECT_GE(loadsStarted(), failures);
  EXPECT_LE(loadsStarted(), failures + 3);
  EXPECT_EQ(loom::AdsNetwork::instance(engine())->rewardedReloadDelay(), loom::AdsNetwork::kLongestReloadDelay);
  // Every rewarded failure is handed out; the first comes before the wrapper has been asked
  // for anything and is answered like the rest.
  EXPECT_EQ(noticesAnswered, static_cast<int>(rewardedFailures.size()));
  EXPECT_EQ(pausedFrames, noticesAnswered) << "the notice pauses the game; the back-off runs on";
  EXPECT_LT(engine().clock.time(), engine().clock.realTime());

  EXPECT_TRUE((this->*GetParam().playOn)()) << "stuck in " << engine().activeScene();
}

INSTANTIATE_TEST_SUITE_P(Scenes, AdFailureStorm,
                         ::testing::Values(Storm{"CarpetCleaningScene", &AdFailureStorm::levelIsFinished},
                                           Storm{"SelectionMode1", &AdFailureStorm::normalGridOpens}),
                         [](const auto& param) { return std::string(param.param.scene); });

}  // namespace
