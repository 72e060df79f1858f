#pragma once
// An ads wrapper that counts the requests the screens make and never starts the ad package. It
// lives in an object kept across scene loads, as the real wrapper does.
#include "ads/AdsNetwork.h"

class RecordingAds : public loom::AdsNetwork {
 public:
  int banners = 0, interstitials = 0, initializations = 0, hiddenBanners = 0, rewardedVideos = 0;
  void onStart() override {}  // records only what the screens ask for
  void InitializeAds() override { ++initializations; }
  void ShowBanner() override { ++banners; }
  void HideBanner() override { ++hiddenBanners; }
  void ShowInterstitial() override { ++interstitials; }
  void ShowRewardedAd() override { ++rewardedVideos; }
  int calls() const { return banners + interstitials + initializations + hiddenBanners + rewardedVideos; }

  static RecordingAds& install(eng::Engine& engine) {
    eng::SceneObject& o = engine.create("AdsNetwork");
    engine.keepAcrossLoads(o);
    return o.add<RecordingAds>();
  }
};
