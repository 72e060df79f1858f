/*
 * Takes the ad package from start-up through loading and showing adverts to handing out rewards.
 * Waking claims the per-run slot and reads the settings, and starting asks for initialisation,
 * which goes ahead only with consent, a connection and a key. The package's answer then sets up
 * the formats in use, and from there its events drive further loads. Event handlers hold a Ref to
 * the wrapper instead of a raw pointer, because the package may outlive it. Screens register
 * callbacks separately, and reward and load-failure events look up the receiver at the moment they
 * arrive.
 */
#include "ads/AdsNetwork.h"

#include "core/stored_keys.h"

namespace loom {

void AdsNetwork::onWake() {
  // A filled slot means an earlier wrapper is alive, so this copy leaves before it claims the slot
  // or reads any settings.
  if (instance(engine())) {
    engine().destroy(object());
    return;
  }
  engine().keepAcrossLoads(object());
  instance(engine()) = ref<AdsNetwork>();
  configure(readAdsConfig(adsConfigPath(engine().prefs.path()), engine().log));
}

void AdsNetwork::configure(const AdsConfig& config) {
  sdkKey_ = config.sdkKey;
  TestMode = config.TestMode;
  PackageName = config.PackageName;
  bannerUsed = config.bannerUsed;
  intersitialUsed = config.intersitialUsed;
  rewardedAdUsed = config.rewardedAdUsed;
  bannerUnitId = config.bannerUnitId;
  intersitialUnitId = config.intersitialUnitId;
  rewardedUnitId = config.rewardedUnitId;
  // Pacing goes straight to the package's settings; the other values stay in members until a later
  // call uses them.
  sdk().settings.pacing = config.pacing;
}

void AdsNetwork::onStart() {
  if (!initialized) {
    if (PackageName.empty())
      engine().log.error("Enter a valid package name in inspector view!");
    else
      engine().log.info("Package Name IS :" + eng::controlsEscaped(PackageName));
  }
  InitializeAds();
}

eng::AdMediation& AdsNetwork::sdk() { return eng::AdMediation::of(engine()); }

// Nothing reaches the package before the player has answered the privacy notice.
bool AdsNetwork::consented() const { return engine().prefs.getInt(keys::Privacy) == 1; }

void AdsNetwork::InitializeAds() {
  // No retry is scheduled without consent, so this must be called again once the notice is
  // accepted.
  if (initialized || !consented()) return;
  if (!engine().device.internetReachable()) {
    if (!initializedCalled) startRoutine(retryInitialise());
    return;
  }
  eng::AdMediation& package = sdk();
  // One subscription however often start-up is asked for before the package answers.
  if (!initHandlerSubscribed_) {
    initHandlerSubscribed_ = true;
    // Subscribed ahead of initialize(), so an answer given during that call still finds its
    // handler.
    auto self = ref<AdsNetwork>();
    package.initialized.subscribe([self](const eng::SdkConfiguration&) { self.call(&AdsNetwork::onSdkInitialized); });
  }
  if (sdkKey_.empty()) return;  // a key of the wrong form was refused when the settings were read
  package.setHasUserConsent(true);
  package.setSdkKey(sdkKey_);
  package.setUserId(kUserId);
  package.initialize();
  if (TestMode) package.showMediationDebugger();
}

eng::Routine AdsNetwork::retryInitialise() {
  initializedCalled = true;
  co_await eng::WaitReal{kOfflineRetrySeconds};
  // Cleared before the new attempt: if the device is still offline, InitializeAds starts another
  // wait only when this flag is false.
  initializedCalled = false;
  InitializeAds();
}

void AdsNetwork::onSdkInitialized() {
  if (initialized) return;
  initialized = true;
  if (bannerUsed) InitializeBannerAds();
  if (intersitialUsed) InitializeInterstitialAds();
  if (rewardedAdUsed) InitializeRewardedAds();
}

void AdsNetwork::InitializeBannerAds() {
  sdk().createBanner(bannerUnitId, eng::BannerPosition::BottomCenter);
  // The banner's events need no handling; the package refreshes a banner on its own.
  ShowBanner();
}

// Loaded resets the format's back-off; a failed load is retried after it (the rewarded format
// hands the failure out first); a failed display or a close asks for the next ad.
void AdsNetwork::subscribeFullScreen(eng::FullScreenAdEvents& events, bool rewardedFormat) {
  auto self = ref<AdsNetwork>();
  // Pointers to members pick the format's back-off and load method once, so both formats share the
  // handlers below.
  Reload AdsNetwork::*reload = rewardedFormat ? &AdsNetwork::rewardedReload_ : &AdsNetwork::interstitialReload_;
  void (AdsNetwork::*load)() = rewardedFormat ? &AdsNetwork::loadRewarded : &AdsNetwork::loadInterstitial;
  events.loaded.subscribe([self, reload](const std::string&, const eng::AdInfo&) {
    if (AdsNetwork* ads = self.get()) (ads->*reload).delay = kFirstReloadDelay;
  });
  events.loadFailed.subscribe([self, reload, rewardedFormat](const std::string&, const eng::AdError&) {
    AdsNetwork* ads = self.get();
    if (!ads) return;
    // Runs for each failed load, automatic reloads included, even when a reload is already
    // waiting.
    if (rewardedFormat) ads->failureHandOut();
    ads->reloadAfterFailure(ads->*reload, rewardedFormat);
  });
  // These two events load at once and leave the back-off untouched.
  events.displayFailed.subscribe([self, load](const std::string&, const eng::AdError&, const eng::AdInfo&) { self.call(load); });
  events.hidden.subscribe([self, load](const std::string&, const eng::AdInfo&) { self.call(load); });
}

void AdsNetwork::InitializeInterstitialAds() {
  // The flag guards only the subscription; a repeated call still requests a load.
  if (!interstitialSubscribed_) {
    interstitialSubscribed_ = true;
    subscribeFullScreen(sdk().interstitial, false);
  }
  loadInterstitial();
}

void AdsNetwork::InitializeRewardedAds() {
  if (!rewardedSubscribed_) {
    rewardedSubscribed_ = true;
    eng::RewardedAdEvents& events = sdk().rewarded;
    subscribeFullScreen(events, true);
    auto self = ref<AdsNetwork>();
    events.receivedReward.subscribe([self](const std::string&, const eng::AdReward&, const eng::AdInfo&) {
      self.call(&AdsNetwork::rewardHandOut);
    });
  }
  loadRewarded();
}

void AdsNetwork::loadInterstitial() { sdk().loadInterstitial(intersitialUnitId); }
void AdsNetwork::loadRewarded() { sdk().loadRewardedAd(rewardedUnitId); }

// One reload waits at a time; each failure while none waits doubles the next delay.
void AdsNetwork::reloadAfterFailure(Reload& reload, bool rewardedFormat) {
  if (reload.waiting) return;
  reload.waiting = true;
  startRoutine(reloadLater(rewardedFormat, reload.delay));
  // The routine above received the old delay by value. Failures in a row wait 1, 2, 4, 8, 16, 32
  // and then 60 s, since 64 is capped.
  reload.delay = std::min(reload.delay * 2, kLongestReloadDelay);
}

eng::Routine AdsNetwork::reloadLater(bool rewardedFormat, double delay) {
  // After the wait the flag is cleared before loading, so a failure of this load can schedule the
  // next reload.
  co_await eng::WaitReal{static_cast<float>(delay)};
  (rewardedFormat ? rewardedReload_ : interstitialReload_).waiting = false;
  if (rewardedFormat)
    loadRewarded();
  else
    loadInterstitial();
}

void AdsNetwork::ShowBanner() {
  if (consented()) sdk().showBanner(bannerUnitId);
}
void AdsNetwork::HideBanner() {
  if (consented()) sdk().hideBanner(bannerUnitId);
}

void AdsNetwork::ShowInterstitial() {
  if (!consented()) return;
  eng::AdMediation& package = sdk();
  // When nothing is ready this call shows nothing and only requests a load; a later call can show
  // it.
  if (package.isInterstitialReady(intersitialUnitId))
    package.showInterstitial(intersitialUnitId);
  else
    loadInterstitial();
}

void AdsNetwork::ShowRewardedAd() {
  if (!consented()) return;
  eng::AdMediation& package = sdk();
  if (package.isRewardedAdReady(rewardedUnitId))
    package.showRewardedAd(rewardedUnitId);
  else
    loadRewarded();
}

void AdsNetwork::RateUs() { engine().device.openAddress("market://details?id=" + PackageName); }

void AdsNetwork::subscribeRewards(eng::Component& owner, std::function<void()> success, std::function<void()> failure) {
  // Dropping entries whose owner is gone keeps the list from growing as screens come and go.
  std::erase_if(receivers_, [](const RewardReceiver& r) { return !r.owner; });
  receivers_.push_back({owner.ref<eng::Component>(), std::move(success), std::move(failure)});
}

AdsNetwork::RewardReceiver* AdsNetwork::receiver() {
  // Searches from the newest entry back: with A, B and C subscribed and C gone, B is returned. The
  // pointer leads into receivers_, so it must not be kept across a subscribeRewards call.
  for (auto r = receivers_.rbegin(); r != receivers_.rend(); ++r)
    if (r->owner) return &*r;
  return nullptr;
}

void AdsNetwork::rewardHandOut() {
  // A further reward event inside the guard time is dropped whole: no callback, no load and no
  // longer guard.
  if (once) return;
  if (RewardReceiver* r = receiver()) r->success();
  once = true;
  loadRewarded();
  invoke("ResetOnce", kRewardGuardSeconds, [this] { once = false; });
}

void AdsNetwork::failureHandOut() {
  if (RewardReceiver* r = receiver()) r->failure();
}

}  // namespace loom
