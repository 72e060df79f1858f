#pragma once
// The game's advertising wrapper, its one point of contact with the ad-mediation package. The
// first wrapper made survives every scene load; later copies remove themselves. It starts the
// package once the device is online (trying again every 5 s of real time while it is not),
// sets up the banner, interstitial and rewarded formats, keeps one interstitial and one
// rewarded video loading, and hands a rewarded video's outcome to the screen that asked: the
// receiver that subscribed last and is still there (the level controller of a level being
// played, or the special-mode unlock of the mode selection).
//
// Nothing of it reaches the package, no advert of any format shows and the package is given no
// consent, until the player has accepted the privacy notice ("Privacy" is 1); accepting starts it.
//
// A failed load is requested again after a delay that starts at 1 s of real time and doubles
// up to 60 s, reset by a successful load, so that a network without fill is not asked in a
// tight loop. Every handler is subscribed once, however often initialisation is requested.
#include <functional>
#include <string>
#include <vector>

#include "ads/ads_config.h"
#include "core/game_session.h"
#include "platform/engine.h"
#include "platform/packages/ad_mediation.h"

namespace loom {

class AdsNetwork : public eng::Component {
 public:
  // The AdsNetwork of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<AdsNetwork>& instance(eng::Engine& engine) { return game(engine).instance<AdsNetwork>(); }

  static constexpr float kOfflineRetrySeconds = 5;
  static constexpr double kFirstReloadDelay = 1;
  static constexpr double kLongestReloadDelay = 60;
  static constexpr float kRewardGuardSeconds = 1;
  static constexpr const char* kUserId = "USER_ID";

  // Settings, from the ads settings file when the wrapper wakes.
  bool TestMode = false;
  std::string PackageName;
  bool bannerUsed = true, intersitialUsed = true, rewardedAdUsed = true;
  std::string bannerUnitId = "YOUR_AD_UNIT_ID";
  std::string intersitialUnitId = "YOUR_AD_UNIT_ID";
  std::string rewardedUnitId = "YOUR_AD_UNIT_ID";

  bool initialized = false;
  bool initializedCalled = false;  // a delayed retry of initialisation is waiting
  bool once = false;               // a reward was handed out less than 1 s ago

  // Virtual so that tests can record the requests the screens make.
  virtual void InitializeAds();
  virtual void ShowBanner();
  virtual void HideBanner();
  virtual void ShowInterstitial();
  virtual void ShowRewardedAd();
  void RateUs();
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  // Makes `owner` the receiver of rewarded-video outcomes for as long as it lives, until a
  // later receiver subscribes.
  void subscribeRewards(eng::Component& owner, std::function<void()> success, std::function<void()> failure);

  // Replaces the settings and the key (tests; the wrapper reads the file when it wakes).
  void configure(const AdsConfig& config);
  // Delay before the next automatic reload of a full-screen format after a failure.
  double interstitialReloadDelay() const { return interstitialReload_.delay; }
  double rewardedReloadDelay() const { return rewardedReload_.delay; }

  void onWake() override;
  void onStart() override;

 private:
  struct RewardReceiver {
    eng::Ref<eng::Component> owner;
    std::function<void()> success, failure;
  };
  // The back-off of one full-screen format's automatic reloads.
  struct Reload {
    double delay = kFirstReloadDelay;
    bool waiting = false;
  };

  eng::AdMediation& sdk();
  bool consented() const;
  eng::Routine retryInitialise();
  eng::Routine reloadLater(bool rewardedFormat, double delay);
  void loadInterstitial();
  void loadRewarded();
  void onSdkInitialized();
  void subscribeFullScreen(eng::FullScreenAdEvents& events, bool rewardedFormat);
  void reloadAfterFailure(Reload& reload, bool rewardedFormat);
  void rewardHandOut();
  void failureHandOut();
  // The receiver that subscribed last and is still there, or nullptr.
  RewardReceiver* receiver();

  std::string sdkKey_;
  bool initHandlerSubscribed_ = false;
  bool interstitialSubscribed_ = false, rewardedSubscribed_ = false;
  Reload interstitialReload_, rewardedReload_;
  std::vector<RewardReceiver> receivers_;
};

}  // namespace loom
