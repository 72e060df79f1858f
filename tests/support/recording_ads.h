#pragma once
// An ads wrapper that counts the requests the screens make. It lives in an object kept across
// scene loads, as the real wrapper does.
#include "ads/AdsNetwork.h"

class RecordingAds : public loom::AdsNetwork {
 public:
  int banners = 0, interstitials = 0;
  void ShowBanner() override { ++banners; }
  void ShowInterstitial() override { ++interstitials; }

  static RecordingAds& install(eng::Engine& engine) {
    eng::SceneObject& o = engine.create("AdsNetwork");
    engine.keepAcrossLoads(o);
    return o.add<RecordingAds>();
  }
};
