#pragma once
// Stand-in for an ad-mediation package. It has the surface such a package offers — SDK key,
// user identifier, initialisation with a finished event, a mediation debugger, a banner at the
// bottom centre, interstitial and rewarded units with load, is-ready and show, and their events —
// and behaves the way one does: every answer is an event delivered on the main thread on a later
// frame, never inside the call that caused it; loads take time and may fail; a load requested
// while one is in flight for the same unit is not started twice.
//
// What it shows are house ads drawn here: a banner strip, a full-screen interstitial whose close
// button appears after a wait of real time, and a rewarded "video" (an animation with a
// countdown of real time) that grants its reward only when the countdown ends. While a
// full-screen ad is up it takes all input.
//
// Like a real mediation service it caps how often interstitials show, on its own side: a show
// that the pacing refuses shows nothing, delivers no event and keeps the ad ready.
//
// Every delivered event, and every capped show, is a trace line "ad" with the format, the unit
// and the event. The SDK key is kept to itself: it appears in no log line, trace line or drawing.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/component.h"

namespace eng {

class Engine;
class SceneObject;

// How the simulated network answers loads.
enum class AdFill {
  Fill,    // every load succeeds after loadSeconds
  NoFill,  // every load fails after loadSeconds
  Flaky,   // half of the loads fail, drawn from a fixed seed so that a run repeats exactly
  Slow,    // every load succeeds after slowLoadSeconds
};

// Frequency capping of interstitials, in real time; 0 turns a rule off.
struct AdPacing {
  double interstitialMinIntervalSeconds = 120;  // after the last full-screen ad of either format closed
  double interstitialFirstAfterSeconds = 180;   // after the game started
};

struct AdNetworkSettings {
  AdFill fill = AdFill::Fill;
  double loadSeconds = 0.5;       // real time
  double slowLoadSeconds = 8;     // real time
  std::uint32_t flakySeed = 7;
  double initialiseSeconds = 0.3;       // real time from the request to the finished event
  double interstitialCloseAfter = 2;    // real time before the close button shows
  double rewardedSeconds = 5;           // real time the video runs before it grants the reward
  double bannerRetrySeconds = 10;       // the banner tries again on its own after a failed load
  AdPacing pacing;
  // What the house ads say.
  std::string houseTitle = "House ad";
  std::string houseLine = "Thanks for playing!";
};

enum class BannerPosition { BottomCenter, TopCenter };

struct AdInfo {
  std::string adUnitId;
  std::string format;  // "banner", "interstitial" or "rewarded"
  std::string networkName = "House";
  double revenue = 0;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  bool consentFlowShown = false;
};

// An event of the package. Handlers run in the order they were subscribed; a handler that
// subscribes or unsubscribes while the event fires changes only later firings.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Args&...)>;
  int subscribe(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void unsubscribe(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
  std::size_t subscribers() const { return handlers_.size(); }
  void fire(const Args&... args) const {
    const auto handlers = handlers_;
    for (const Entry& e : handlers) e.handler(args...);
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int lastId_ = 0;
};

// Events of a unit that shows full screen.
struct FullScreenAdEvents {
  AdEvent<std::string, AdInfo> loaded;
  AdEvent<std::string, AdError> loadFailed;
  AdEvent<std::string, AdInfo> displayed;
  AdEvent<std::string, AdError, AdInfo> displayFailed;
  AdEvent<std::string, AdInfo> clicked;
  AdEvent<std::string, AdInfo> hidden;
  AdEvent<std::string, AdInfo> revenuePaid;
};

struct RewardedAdEvents : FullScreenAdEvents {
  AdEvent<std::string, AdReward, AdInfo> receivedReward;
};

struct BannerAdEvents {
  AdEvent<std::string, AdInfo> loaded;
  AdEvent<std::string, AdError> loadFailed;
  AdEvent<std::string, AdInfo> clicked;
  AdEvent<std::string, AdInfo> revenuePaid;
  AdEvent<std::string, AdInfo> expanded;
  AdEvent<std::string, AdInfo> collapsed;
};

// Error codes of failed loads and displays.
namespace ad_error {
constexpr int kNoFill = 204;
constexpr int kNoConnection = -1009;
constexpr int kNotInitialised = -5601;
constexpr int kNotReady = -23;
constexpr int kAlreadyShowing = -24;
}  // namespace ad_error

// An SDK key has the form the mediation service issues: 86 letters, digits or '_'.
bool isWellFormedSdkKey(const std::string& key);

class AdMediation : public Component {
 public:
  // The package of this engine, created on first use on an object kept across scene loads.
  static AdMediation& of(Engine& engine);
  // The package of this engine if it has been made.
  static AdMediation* find(const Engine& engine);
  static constexpr const char* kObjectName = "AdMediation";

  AdNetworkSettings settings;

  // Start-up. A key of the wrong form is refused (with an error that does not repeat it);
  // initialisation then never finishes. The finished event is delivered once, and only while
  // the device reports the internet reachable.
  void setSdkKey(const std::string& key);
  bool hasSdkKey() const { return !sdkKey_.empty(); }
  // Whether the user has agreed to adverts; the app says so before it starts the package.
  void setHasUserConsent(bool consent) { userConsent_ = consent; }
  bool hasUserConsent() const { return userConsent_; }
  void setUserId(const std::string& id) { userId_ = id; }
  const std::string& userId() const { return userId_; }
  void initialize();
  bool isInitialized() const { return initialized_; }
  AdEvent<SdkConfiguration> initialized;
  // A panel listing the ad units and their states, with a close button.
  void showMediationDebugger();

  // Banner: shown and hidden on request, whether or not it has loaded; drawn once it has.
  void createBanner(const std::string& unit, BannerPosition position);
  void showBanner(const std::string& unit);
  void hideBanner(const std::string& unit);
  bool bannerOnScreen(const std::string& unit) const;
  BannerAdEvents banner;

  void loadInterstitial(const std::string& unit) { load(unit, Format::Interstitial); }
  bool isInterstitialReady(const std::string& unit) const { return isReady(unit, Format::Interstitial); }
  void showInterstitial(const std::string& unit, const std::string& placement = {}, const std::string& customData = {}) {
    show(unit, Format::Interstitial, placement, customData);
  }
  FullScreenAdEvents interstitial;

  void loadRewardedAd(const std::string& unit) { load(unit, Format::Rewarded); }
  bool isRewardedAdReady(const std::string& unit) const { return isReady(unit, Format::Rewarded); }
  void showRewardedAd(const std::string& unit, const std::string& placement = {}, const std::string& customData = {}) {
    show(unit, Format::Rewarded, placement, customData);
  }
  RewardedAdEvents rewarded;

  // Loads started since the package was made, per unit (a request that finds one in flight or
  // one ready starts none).
  int loadsStarted(const std::string& unit) const;
  // The full-screen ad on show, or nullptr. Its close button is the object named "AdClose".
  SceneObject* fullScreenAd() const;
  bool showingRewarded() const { return fullScreen_ && showing_.format == Format::Rewarded; }
  // The video on show has run to its end and granted its reward.
  bool rewardEarned() const { return showingRewarded() && showing_.rewardGranted; }
  static constexpr const char* kCloseName = "AdClose";
  static constexpr const char* kCreativeName = "AdCreative";

  void onUpdate() override;

 private:
  enum class Format { Banner, Interstitial, Rewarded };
  struct Unit {
    Format format = Format::Banner;
    bool loading = false;
    bool ready = false;
    bool showing = false;
    int loadsStarted = 0;
    // Banner only.
    bool created = false;
    bool wanted = false;
  };
  struct Pending {
    double dueAt;  // real time
    long postedFrame;
    std::function<void()> deliver;
  };
  struct Showing {
    std::string unit;
    Format format = Format::Interstitial;
    double shownAt = 0;
    bool rewardGranted = false;
    Ref<SceneObject> countdown, close, motion, progress;
  };

  static const char* formatName(Format f);
  Unit& unit(const std::string& id, Format format);
  void post(double delay, std::function<void()> deliver);
  void traceEvent(Format format, const std::string& unit, const char* event, const std::string& detail = {});
  AdInfo info(const std::string& unit, Format format, double revenue = 0) const;
  bool loadSucceeds();
  double loadDelay() const;

  void load(const std::string& id, Format format);
  void loadFinished(const std::string& id, Format format, bool filled);
  bool isReady(const std::string& id, Format format) const;
  void show(const std::string& id, Format format, const std::string& placement, const std::string& customData);
  // Why the pacing refuses an interstitial now, or empty when it may show.
  std::string pacingRefusal() const;
  void closeFullScreen();
  void clickFullScreen();
  void updateFullScreen();

  void loadBanner(const std::string& id);
  void refreshBanner();

  FullScreenAdEvents& eventsOf(Format format) { return format == Format::Rewarded ? rewarded : interstitial; }

  std::string sdkKey_;
  std::string userId_;
  bool userConsent_ = false;
  bool initialising_ = false;
  bool initialized_ = false;
  std::map<std::string, Unit> units_;
  std::vector<Pending> pending_;
  std::mt19937 flaky_{settings.flakySeed};
  bool flakySeeded_ = false;
  std::string bannerUnit_;
  Ref<SceneObject> bannerStrip_;
  Ref<SceneObject> fullScreen_;
  Ref<SceneObject> debugger_;
  Showing showing_;
  double lastFullScreenClosedAt_ = -1;  // real time; negative before the first one closed
};

}  // namespace eng
