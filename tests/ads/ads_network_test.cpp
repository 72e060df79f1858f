// The advertising wrapper over the simulated ad network: start-up offline and online, one
// subscription per handler, loads on demand, the receiver of a video's outcome, the reward guard,
// the back-off of failed loads, and its settings file with the SDK key kept out of every output.
#include "ads/AdsNetwork.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/game_session.h"
#include "frontend/UnlockingMode.h"
#include "level/StageChainController.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "support/temp_file.h"

using loom::AdsNetwork;
using loom::GameManager;

namespace {

// A controller of level 1 counting the outcomes handed to it.
class CountingLevel1 : public loom::StageChainController {
 public:
  // levelRow can return null for a level off the roster and the result is dereferenced unchecked,
  // so this helper needs level 1 to stay listed.
  CountingLevel1() : StageChainController(*loom::levelRow(1)) {}
  int rewards = 0, failures = 0;
  // Neither override calls the base class, so an outcome handed to this controller changes its
  // count and has no other effect.
  void RewardSuccessfull() override { ++rewards; }
  void RewardFailed() override { ++failures; }
};

// Fixture for the tests that need a running engine. A test builds the wrapper and whichever
// receivers it wants, then moves simulated time with step, runSeconds or runUntil. The wrapper
// starts up during those steps and not inside wrapper(), which leaves a test room to change fields
// and package settings first.
class AdsNetworkTest : public Harness {
 protected:
  // Some tests call this again in mid-body to begin a second round. They rely on getting a fresh
  // engine, because in the old one the second wrapper would find the first and remove itself.
  void SetUp() override {
    Harness::SetUp();
    prefs().setInt("Privacy", 1);  // a player who has accepted the privacy notice
    engine().create("EventSystem").add<eng::EventSystem>();
  }

  AdsNetwork& wrapper(eng::AdFill fill = eng::AdFill::Fill) {
    // The fill is chosen before the component exists, so even the first load at start-up meets it.
    sdk().settings.fill = fill;
    auto& w = engine().create("AdsNetwork").add<AdsNetwork>();
    // Adding the component has already applied its settings, so these assignments override them.
    // They still come in time for start-up, which reads them on a later step.
    w.PackageName = "com.example.game";
    w.bannerUnitId = "banner-unit";
    w.intersitialUnitId = "interstitial-unit";
    w.rewardedUnitId = "rewarded-unit";
    return w;
  }
  // Looked up at each call and not kept in a member, since a second SetUp would leave a kept
  // reference pointing at the previous engine's package.
  eng::AdMediation& sdk() { return eng::AdMediation::of(engine()); }

  loom::UnlockingMode& unlockScreen() {
    eng::SceneObject& o = engine().create("UnlockingMode");
    auto& screen = o.add<loom::UnlockingMode>();
    // Each pair joins a pointer to a member of the screen with the name its panel gets, so the
    // field and the object that shown() looks up by name stay in step.
    for (auto [field, name] : {std::pair{&loom::UnlockingMode::PermissionForAd, "PermissionForAd"},
                               std::pair{&loom::UnlockingMode::CheckInternet, "CheckInternet"},
                               std::pair{&loom::UnlockingMode::youAreRewarded, "youAreRewarded"}}) {
      eng::SceneObject& panel = engine().create(name, &o);
      // Panels start hidden, so one found active later must have been opened by an outcome.
      panel.setActive(false);
      screen.*field = panel.ref();
    }
    return screen;
  }
  CountingLevel1& level1() {
    auto& level = engine().create("GameController").add<CountingLevel1>();
    // One step lets the controller start, so it is a live receiver by the time the caller gets it.
    step();
    return level;
  }
  // False for a missing object as well as for a hidden one, so a negative check doesn't prove that
  // the panel exists.
  bool shown(const char* name) { return find(name) && find(name)->activeSelf(); }

  // Watches the rewarded video to its reward and closes it.
  void watchVideo(AdsNetwork& w) {
    // A failed ASSERT in this helper leaves the helper alone and the calling test runs on. The 2
    // and 6 seconds are upper limits: runUntil goes on as soon as its condition holds.
    ASSERT_TRUE(runUntil([&] { return sdk().isRewardedAdReady(w.rewardedUnitId); }, 2));
    w.ShowRewardedAd();
    ASSERT_TRUE(sdk().showingRewarded());
    ASSERT_TRUE(runUntil([&] { return sdk().rewardEarned(); }, 6));
    step();
    click(eng::AdMediation::kCloseName);
  }
};

// Until the privacy notice is accepted nothing reaches the package, whatever the screens ask for:
// no consent, no start, no load, no advert of any format. Accepting it on the main menu starts it,
// with consent, and the banner shows.
TEST_F(AdsNetworkTest, NothingReachesThePackageBeforeThePrivacyNoticeIsAccepted) {
  // Overrides the acceptance that the fixture stored, and does so before the scene loads and
  // brings its own wrapper to life.
  prefs().setInt("Privacy", 0);
  loom::registerMainMenuScene();
  load("MainMenuScene");
  AdsNetwork& w = *AdsNetwork::instance(engine());
  w.InitializeAds();
  w.ShowBanner();
  w.ShowInterstitial();
  w.ShowRewardedAd();
  // Longer than the 2 seconds that suffice for start and loads once the notice is accepted below,
  // so the empty results that follow aren't merely a matter of waiting too briefly.
  runSeconds(3);
  EXPECT_FALSE(w.initialized);
  EXPECT_FALSE(sdk().hasUserConsent());
  EXPECT_FALSE(sdk().isInitialized());
  EXPECT_FALSE(sdk().bannerOnScreen(w.bannerUnitId));
  EXPECT_EQ(sdk().fullScreenAd(), nullptr);
  for (const std::string& unit : {w.intersitialUnitId, w.rewardedUnitId}) EXPECT_EQ(sdk().loadsStarted(unit), 0) << unit;
  // The stored flag reads 1 while the package still has no consent, so the preference must not be
  // taken as evidence of what the package was told.
  EXPECT_EQ(prefs().getInt("ConsentSet"), 1) << "written as ever";

  click("AcceptBtn");
  runSeconds(2);
  EXPECT_TRUE(sdk().hasUserConsent());
  EXPECT_TRUE(w.initialized);
  EXPECT_TRUE(sdk().bannerOnScreen(w.bannerUnitId));
  EXPECT_TRUE(sdk().isRewardedAdReady(w.rewardedUnitId));
}

TEST_F(AdsNetworkTest, OfflineLaunchRetriesEveryFiveRealSecondsAndStartsOnceOnline) {
  engine().device.reachability = eng::Reachability::NotReachable;
  AdsNetwork& w = wrapper();
  step();
  w.ShowBanner();  // passed through although the package is not started
  w.HideBanner();
  // Game time stands still from here on. The retries can come due only because they count real
  // time.
  engine().clock.setTimeScale(0);
  // Covers the attempts due at 5 and 10 s, both offline. The wrapper then still reports a start in
  // progress through initializedCalled, which drops back once the start succeeds.
  runSeconds(12);
  EXPECT_FALSE(w.initialized);
  EXPECT_TRUE(w.initializedCalled);
  EXPECT_FALSE(sdk().isInitialized());

  engine().device.reachability = eng::Reachability::LocalNetwork;
  // 12 + 3.5 = 15.5 s, which leaves half a second after the retry for the package to answer.
  runSeconds(3.5);  // the retry due at 15 s
  EXPECT_TRUE(w.initialized);
  EXPECT_FALSE(w.initializedCalled);
  // A load takes about half a second, so all three formats are there by 16.1 s. The banner appears
  // although the last call made while offline was HideBanner.
  runSeconds(0.6);
  EXPECT_TRUE(sdk().bannerOnScreen("banner-unit"));
  EXPECT_TRUE(sdk().isInterstitialReady("interstitial-unit"));
  EXPECT_TRUE(sdk().isRewardedAdReady("rewarded-unit"));
}

TEST_F(AdsNetworkTest, EachHandlerIsSubscribedOnceHoweverOftenStartUpIsAskedFor) {
  AdsNetwork& w = wrapper();
  step();
  // The step above has already begun the start-up, so these calls land while it is pending. A
  // handler subscribed twice would show up below as a count of 2, and could also double the loads.
  w.InitializeAds();  // as the main menu's start does, before the package has answered
  w.InitializeAds();
  runSeconds(2);
  EXPECT_TRUE(w.initialized);
  EXPECT_EQ(sdk().initialized.subscribers(), 1u);
  EXPECT_EQ(sdk().interstitial.hidden.subscribers(), 1u);
  EXPECT_EQ(sdk().rewarded.receivedReward.subscribers(), 1u);
  EXPECT_EQ(sdk().rewarded.loadFailed.subscribers(), 1u);
  for (const char* unit : {"banner-unit", "interstitial-unit", "rewarded-unit"}) EXPECT_EQ(sdk().loadsStarted(unit), 1) << unit;
  w.InitializeAds();  // once initialised, a no-op
  EXPECT_EQ(sdk().initialized.subscribers(), 1u);
}

TEST_F(AdsNetworkTest, ShowingWithNothingLoadedOnlyRequestsALoad) {
  for (bool rewardedVideo : {false, true}) {
    SetUp();
    AdsNetwork& w = wrapper();
    w.intersitialUsed = w.rewardedAdUsed = false;  // nothing loads on its own
    // Must follow wrapper(), because adding the component puts its own pacing into the package.
    // With the built-in waits of 180 and 120 seconds an interstitial would be held back in this
    // short test even when loaded.
    sdk().settings.pacing = {0, 0};
    runSeconds(1);
    ASSERT_TRUE(w.initialized);
    const std::string& unit = rewardedVideo ? w.rewardedUnitId : w.intersitialUnitId;
    EXPECT_EQ(sdk().loadsStarted(unit), 0);
    // The first call finds nothing ready and starts one load. Two seconds later that load is in,
    // yet nothing opens until the second call asks again.
    rewardedVideo ? w.ShowRewardedAd() : w.ShowInterstitial();
    EXPECT_EQ(sdk().fullScreenAd(), nullptr);
    EXPECT_EQ(sdk().loadsStarted(unit), 1);
    runSeconds(2);
    EXPECT_EQ(sdk().fullScreenAd(), nullptr) << "the request is not remembered";
    rewardedVideo ? w.ShowRewardedAd() : w.ShowInterstitial();
    EXPECT_NE(sdk().fullScreenAd(), nullptr);
  }
}

TEST_F(AdsNetworkTest, AVideoWatchedOnTheModeSelectionAfterLevel5ReachesTheUnlockScreen) {
  // Only the selection says level 5; no controller is alive. The outcome must therefore go by the
  // live receiver and not by the level number.
  loom::game(engine()).manager.CarpetsSelection = 5;  // played, then left
  AdsNetwork& w = wrapper();
  unlockScreen();
  step();
  watchVideo(w);
  step();
  EXPECT_TRUE(shown("youAreRewarded"));
}

TEST_F(AdsNetworkTest, TheLiveLevelControllerIsTheReceiverAndRewardsWithinOneSecondCountOnce) {
  AdsNetwork& w = wrapper();
  unlockScreen();
  CountingLevel1& level = level1();
  runSeconds(1);
  // Fires the package's event directly, without a video, so that the gap between two rewards can
  // be set exactly.
  auto reward = [&] { sdk().rewarded.receivedReward.fire("rewarded-unit", eng::AdReward{}, eng::AdInfo{}); };
  reward();
  runSeconds(0.5);
  reward();
  EXPECT_EQ(level.rewards, 1);
  EXPECT_TRUE(w.once);
  // 0.5 + 0.6 = 1.1 s after the first reward the guard is open again. The ignored reward at 0.5 s
  // didn't prolong it, or it would have stayed closed until 1.5 s.
  runSeconds(0.6);
  EXPECT_FALSE(w.once);
  reward();
  EXPECT_EQ(level.rewards, 2);
  EXPECT_FALSE(shown("youAreRewarded")) << "the unlock screen gets nothing while a level is live";
}

TEST_F(AdsNetworkTest, AReceiverWhoseSceneHasGoneGetsNothingAndTheOneBeforeItTakesTheOutcome) {
  AdsNetwork& w = wrapper();
  unlockScreen();
  // level1() has already stepped, so the controller was live as the newer receiver before it goes.
  // The step after this completes its removal before the video starts.
  engine().destroy(level1().object());
  step();
  watchVideo(w);
  step();
  EXPECT_TRUE(shown("youAreRewarded"));
}

TEST_F(AdsNetworkTest, ABackgroundLoadFailureDuringPlayReachesTheLevelController) {
  wrapper(eng::AdFill::NoFill);
  CountingLevel1& level = level1();
  runSeconds(1);
  // Both full-screen formats fail within this second, but the count is 1: the rewarded failure is
  // handed out and the interstitial one is not. The first retry comes a second after the failure,
  // too late to be counted here.
  EXPECT_EQ(level.failures, 1);
  EXPECT_EQ(level.rewards, 0);
}

// With no fill for ten minutes the wrapper asks once per back-off step (1, 2, 4 ... 60 s of real
// time after each failure), hands out every failure, and its objects stay as they are.
TEST_F(AdsNetworkTest, AFailureStormIsAskedAtMostOncePerBackOffStepAndASuccessResetsIt) {
  AdsNetwork& w = wrapper(eng::AdFill::NoFill);
  CountingLevel1& level = level1();
  runSeconds(60);
  // The baseline is taken after a minute, when start-up is over, so growth found after the next
  // nine minutes would come from the repeated failures.
  const std::size_t objects = engine().objects().size();
  runSeconds(540);
  EXPECT_EQ(engine().objects().size(), objects);

  // Expected loads: a first one at start-up, then one after each delay, each failing 0.5 s in.
  int expected = 1;
  // Here t is the moment of the latest failure. The delays 1, 2, 4, 8, 16 and 32 add six loads in
  // 66 s, counting half a second for each load; from then on one follows every 60.5 s. Eight of
  // those still start within 600 s, so expected ends at 1 + 6 + 8 = 15.
  double t = sdk().settings.initialiseSeconds + 0.5, delay = 1;
  while (t + delay <= 600) {
    t += delay + 0.5;
    delay = std::min(delay * 2, 60.0);
    ++expected;
  }
  for (const char* unit : {"interstitial-unit", "rewarded-unit"}) {
    RecordProperty(std::string(unit) + "-loads", sdk().loadsStarted(unit));
    // One load of leeway, because the wrapper's timers advance in whole frames and can drift
    // behind the ideal times summed above.
    EXPECT_GE(sdk().loadsStarted(unit), expected - 1) << unit;
    EXPECT_LE(sdk().loadsStarted(unit), expected) << unit;
  }
  const int rewardedLoads = sdk().loadsStarted("rewarded-unit");
  EXPECT_GE(level.failures, rewardedLoads - 1) << "every failure is handed out; the last load may be in flight";
  EXPECT_LE(level.failures, rewardedLoads);
  EXPECT_EQ(w.rewardedReloadDelay(), 60);

  sdk().settings.fill = eng::AdFill::Fill;
  // 62 s covers the longest wait, 60 s, plus the half-second load. The interstitial has followed
  // the same schedule, so its delay is back at 1 as well.
  ASSERT_TRUE(runUntil([&] { return sdk().isRewardedAdReady("rewarded-unit"); }, 62));
  EXPECT_EQ(w.rewardedReloadDelay(), 1);
  EXPECT_EQ(w.interstitialReloadDelay(), 1);
}

TEST_F(AdsNetworkTest, StartLogsThePackageNameOrAnErrorAndInitialisesEitherWay) {
  for (const std::string name : {"com.example.game", ""}) {
    SetUp();
    AdsNetwork& w = wrapper();
    w.PackageName = name;
    runSeconds(1);
    EXPECT_TRUE(w.initialized);
    if (name.empty())
      EXPECT_TRUE(log().contains(eng::LogLevel::Error, "Enter a valid package name in inspector view!"));
    else
      EXPECT_TRUE(log().contains("Package Name IS :" + name));
  }
}

TEST_F(AdsNetworkTest, ALaterWrapperRemovesItselfAndTheFirstSurvivesSceneLoads) {
  AdsNetwork& first = wrapper();
  eng::SceneObject& second = engine().create("AdsNetwork2");
  second.add<AdsNetwork>();
  EXPECT_EQ(AdsNetwork::instance(engine()).get(), &first);
  // Checked without a step in between: the later wrapper gives way while it is being added.
  EXPECT_FALSE(second.alive());
  eng::SceneRegistry::add("AdsEmptyScene", [](eng::Engine& e) { e.create("Nothing"); });
  load("AdsEmptyScene");
  EXPECT_EQ(AdsNetwork::instance(engine()).get(), &first);
}

// Fixture for the settings file. The wrapper looks for ads.json beside the preferences file, so
// the preferences are opened in a temporary folder, and a test must write the file before it adds
// the component.
class AdsSettingsFile : public AdsNetworkTest {
 protected:
  void SetUp() override {
    AdsNetworkTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("ads_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    prefs().open((folder / "prefs.json").string());
    // Stored again because the base set-up wrote it before this preferences file was opened.
    prefs().setInt("Privacy", 1);
  }
  void TearDown() override {
    // The harness is taken down before the folder, so nothing of it still uses the files when they
    // are deleted.
    AdsNetworkTest::TearDown();
    std::filesystem::remove_all(folder);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line runs. A second call replaces the earlier content.
  void write(const std::string& text) { std::ofstream(folder / "ads.json") << text; }
  std::filesystem::path folder;
};

TEST_F(AdsSettingsFile, SettingsComeFromTheFileAndTheKeyIsInNoLogLineTraceLineOrText) {
  // 4 + 80 + 2 = 86 characters, the length the loader demands. One more or fewer and adverts would
  // stay off, failing the start-up checks below.
  const std::string key = "Ab3_" + std::string(80, 'x') + "Z9";
  write(R"({"sdkKey":")" + key + R"(","bannerUnitId":"b-7","interstitialUnitId":"i-7","rewardedUnitId":"r-7",
            "packageName":"com.loom.test","testMode":true,"bannerUsed":false,
            "interstitialMinIntervalSeconds":45,"interstitialFirstAfterSeconds":0})");
  const auto tracePath = folder / "trace.jsonl";
  ASSERT_TRUE(engine().trace.open(tracePath.string()));
  // Added directly and not through wrapper(), which would overwrite the ids taken from the file.
  auto& w = engine().create("AdsNetwork").add<AdsNetwork>();
  EXPECT_EQ(w.rewardedUnitId, "r-7");
  EXPECT_EQ(w.PackageName, "com.loom.test");
  EXPECT_FALSE(w.bannerUsed);
  EXPECT_EQ(sdk().settings.pacing.interstitialMinIntervalSeconds, 45) << "the package paces by the file";
  EXPECT_EQ(sdk().settings.pacing.interstitialFirstAfterSeconds, 0);
  runSeconds(2);
  EXPECT_TRUE(w.initialized);
  EXPECT_TRUE(sdk().isRewardedAdReady("r-7"));
  ASSERT_NE(find("AdDebugger"), nullptr) << "test mode opens the mediation debugger";

  for (const eng::LogLine& line : log().lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
  for (const auto& o : engine().objects())
    if (auto* text = o->get<eng::Text>()) {
      EXPECT_EQ(text->text.find(key), std::string::npos) << o->name;
    }
  // Destroying the engine finishes the trace file so that it can be read whole. From here on w,
  // engine() and sdk() must not be used.
  engine_.reset();
  std::ifstream in(tracePath);
  const std::string trace((std::istreambuf_iterator<char>(in)), {});
  // Shows first that advert activity does reach the trace; without it, an empty file would pass
  // the key check too.
  EXPECT_NE(trace.find("r-7"), std::string::npos);
  EXPECT_EQ(trace.find(key), std::string::npos);
}

TEST_F(AdsSettingsFile, AKeyOfTheWrongFormKeepsAdvertsOffAndADamagedFileKeepsTheDefaults) {
  // This value has 16 characters, and its hyphens aren't allowed either. The log must name the
  // entry without quoting what it held.
  write(R"({"sdkKey":"not-a-key-at-all"})");
  AdsNetwork& bad = engine().create("AdsNetwork").add<AdsNetwork>();
  runSeconds(2);
  EXPECT_FALSE(bad.initialized);
  EXPECT_TRUE(log().contains(eng::LogLevel::Error, "ads.json: \"sdkKey\" is not 86 letters, digits or '_'; adverts stay off"));
  for (const eng::LogLine& line : log().lines()) EXPECT_EQ(line.text.find("not-a-key"), std::string::npos);

  // The folder name depends on the process alone, so this second round gets the same folder and
  // the write below replaces the earlier file.
  SetUp();
  prefs().open((folder / "prefs.json").string());
  write("{ this is not json");
  AdsNetwork& fallback = engine().create("AdsNetwork").add<AdsNetwork>();
  EXPECT_EQ(fallback.rewardedUnitId, "YOUR_AD_UNIT_ID");
  EXPECT_EQ(sdk().settings.pacing.interstitialMinIntervalSeconds, 120);
  EXPECT_EQ(sdk().settings.pacing.interstitialFirstAfterSeconds, 180);
  EXPECT_TRUE(log().contains(eng::LogLevel::Warning, "ads.json is not a JSON object; the built-in ad settings are used"));
  runSeconds(2);
  EXPECT_TRUE(fallback.initialized) << "the built-in key";
}

// A settings file that cannot be read as a regular file of JSON: the built-in settings and one
// warning naming the cause; nothing blocks (a pipe with no writer) and nothing throws.
struct UnusableAdsFile {
  // Also the source of the test's name and compared as text in the skip for root, so a reworded
  // case must stay unique and be changed there too.
  const char* what;
  // Makes the case in `folder`; returns the path to read.
  std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
  const char* warning;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const UnusableAdsFile& c, std::ostream* os) { *os << c.what; }

// Needs no engine, since readAdsConfig takes just a path and a log.
class UnusableAdsFiles : public ::testing::TestWithParam<UnusableAdsFile> {};

TEST_P(UnusableAdsFiles, GiveTheBuiltInSettingsAndOneWarningNamingTheCause) {
  const UnusableAdsFile& c = GetParam();
  // Permission bits don't stop root, so the file would be read and no warning would come.
  if (std::string(c.what) == "without read permission" && ::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const TestFolder folder;
  eng::Log log;
  log.echo = false;
  const loom::AdsConfig config = loom::readAdsConfig(c.make(folder.path()).string(), log);
  EXPECT_EQ(config.rewardedUnitId, loom::AdsConfig{}.rewardedUnitId);
  EXPECT_EQ(config.PackageName, "");
  EXPECT_EQ(config.sdkKey, loom::AdsConfig{}.sdkKey);
  // Fatal, because the next lines index the first entry.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Warning);
  EXPECT_EQ(log.lines()[0].text, c.warning);
}

std::filesystem::path writeAds(const std::filesystem::path& folder, const std::string& text) {
  std::ofstream(folder / "ads.json") << text;
  return folder / "ads.json";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableAdsFiles,
    ::testing::Values(
        UnusableAdsFile{"a folder",
                        [](const std::filesystem::path& f) {
                          std::filesystem::create_directory(f / "ads.json");
                          return f / "ads.json";
                        },
                        "ads.json is a directory; the built-in ad settings are used"},
        UnusableAdsFile{"a pipe with no writer",
                        [](const std::filesystem::path& f) {
                          ::mkfifo((f / "ads.json").c_str(), 0644);
                          // An ordinary blocking open for reading would wait here for a writer
                          // that never comes, so the case finishes only if the reader avoids that.
                          return f / "ads.json";
                        },
                        "ads.json is not a regular file; the built-in ad settings are used"},
        UnusableAdsFile{"a device", [](const std::filesystem::path&) { return std::filesystem::path("/dev/zero"); },
                        "ads.json is not a regular file; the built-in ad settings are used"},
        UnusableAdsFile{"a link to itself",
                        [](const std::filesystem::path& f) {
                          std::filesystem::create_symlink(f / "ads.json", f / "ads.json");
                          return f / "ads.json";
                        },
                        "ads.json is not readable (Too many levels of symbolic links); the built-in ad settings are used"},
        UnusableAdsFile{"a name too long for the file system",
                        [](const std::filesystem::path& f) { return f / std::string(300, 'n') / "ads.json"; },
                        "ads.json is not readable (File name too long); the built-in ad settings are used"},
        UnusableAdsFile{"without read permission",
                        [](const std::filesystem::path& f) {
                          const auto path = writeAds(f, "{}");
                          // The folder can still be cleaned up afterwards, as deleting a file
                          // needs rights on its folder and not on the file.
                          std::filesystem::permissions(path, std::filesystem::perms::none);
                          return path;
                        },
                        "ads.json is not readable (Permission denied); the built-in ad settings are used"},
        UnusableAdsFile{"a regular file whose read fails",
                        [](const std::filesystem::path&) { return std::filesystem::path("/proc/self/mem"); },
                        "ads.json is not readable (Input/output error); the built-in ad settings are used"},
        UnusableAdsFile{"one byte over 1 MB",
                        [](const std::filesystem::path& f) {
                          const std::string head = R"({"packageName":")", tail = R"("})";
                          // 16 characters of head and 2 of tail leave 1,048,559 for the name,
                          // 1,048,577 bytes in all. The name is far over the 256-character limit
                          // too, yet the one warning is about size, so size is judged first.
                          return writeAds(f, head + std::string((1u << 20) + 1 - head.size() - tail.size(), 'p') + tail);
                        },
                        "ads.json is larger than 1 MB; the built-in ad settings are used"},
        UnusableAdsFile{"a unit id one character too long",
                        [](const std::filesystem::path& f) {
                          return writeAds(f, R"({"rewardedUnitId":")" + std::string(257, 'u') + R"("})");
                        },
                        "ads.json: \"rewardedUnitId\" is longer than 256 characters; the default stays"},
        UnusableAdsFile{"not JSON", [](const std::filesystem::path& f) { return writeAds(f, "{ this is not json"); },
                        "ads.json is not a JSON object; the built-in ad settings are used"}),
    [](const auto& row) { return testNameOf(row.param.what); });

// An entry the pacing cannot use is refused on its own, with one warning naming it: a negative
// wait (which would turn the pacing off) and a number beyond a double's range (which the JSON
// reader would refuse with the whole file). The file's other entries are taken.
TEST(AdsSettingsLimits, AnUnusableNumberKeepsItsOwnDefaultOnly) {
  struct Case {
    const char* entry;
    const char* warning;  // empty: none
    double minInterval, firstAfter;
  };
  const loom::AdsConfig defaults;
  const double min = defaults.pacing.interstitialMinIntervalSeconds, first = defaults.pacing.interstitialFirstAfterSeconds;
  // A double ends near 1.8e308: -1e308 still fits and is refused as negative, while -1E+400
  // doesn't fit and is reported as too large despite its sign. In the last case the same digits
  // sit inside a string, with an escaped quote to trip a scan that loses track of where strings
  // end.
  for (const Case& c : {Case{R"("interstitialMinIntervalSeconds":-5)", R"("interstitialMinIntervalSeconds" is negative)", min, 45},
                        Case{R"("interstitialFirstAfterSeconds":-1e308)", R"("interstitialFirstAfterSeconds" is negative)", 45, first},
                        Case{R"("interstitialFirstAfterSeconds":1e400)", R"("interstitialFirstAfterSeconds" is a number too large to read)", 45, first},
                        Case{R"("interstitialMinIntervalSeconds":-1E+400)", R"("interstitialMinIntervalSeconds" is a number too large to read)", min, 45},
                        Case{R"("bannerUnitId":1e400)", R"("bannerUnitId" is a number too large to read)", 45, 45},
                        Case{R"("bannerUnitId":"1e400 \" 1e400")", "", 45, 45}}) {
    SCOPED_TRACE(c.entry);
    const TestFolder folder;
    // Both pacing entries at 45 unless the case gives one of its own, then the case's entry.
    std::string text = R"({"rewardedUnitId":"r-7")";
    // Skips the entry that the case supplies, so no name occurs twice. The first case gets
    // interstitialFirstAfterSeconds at 45 and then its own -5. As 45 differs from the defaults 120
    // and 180, a value taken from the file can be told from one that fell back.
    for (const char* pacing : {"interstitialMinIntervalSeconds", "interstitialFirstAfterSeconds"})
      if (std::string(c.entry).find(pacing) == std::string::npos) text += std::string(",\"") + pacing + "\":45";
    const auto path = writeAds(folder.path(), text + "," + c.entry + "}");
    eng::Log log;
    log.echo = false;
    const loom::AdsConfig config = loom::readAdsConfig(path.string(), log);
    EXPECT_EQ(config.rewardedUnitId, "r-7");
    EXPECT_EQ(config.pacing.interstitialMinIntervalSeconds, c.minInterval);
    EXPECT_EQ(config.pacing.interstitialFirstAfterSeconds, c.firstAfter);
    if (*c.warning == '\0') {
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
      EXPECT_EQ(config.bannerUnitId, "1e400 \" 1e400") << "numbers inside strings stay as they are";
      continue;
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, std::string("ads.json: ") + c.warning + "; the default stays");
  }
}

TEST(AdsSettingsLimits, AFileOfExactly1MBAndEntriesOfExactly256CharactersAreRead) {
  const TestFolder folder;
  const std::string id(256, 'u'), head = R"({"rewardedUnitId":")" + id + R"(","packageName":")", tail = R"("})";
  const std::string package(256, 'p');
  // Spaces after the closing brace are valid JSON, so they bring the size to the limit without
  // touching an entry: 292 + 256 + 2 = 550 characters of text and 1,048,026 spaces make 1,048,576
  // bytes.
  const std::string padding((1u << 20) - head.size() - package.size() - tail.size(), ' ');
  const auto path = writeAds(folder.path(), head + package + tail + padding);
  eng::Log log;
  log.echo = false;
  const loom::AdsConfig config = loom::readAdsConfig(path.string(), log);
  EXPECT_EQ(config.rewardedUnitId, id);
  EXPECT_EQ(config.PackageName, package);
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
}

}  // namespace
