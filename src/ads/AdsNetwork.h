#pragma once
// The game's advertising wrapper. For now it answers every request with nothing; the game
// already addresses it through `instance`, so an empty reference or a quiet wrapper both leave
// the screens working without adverts.
#include "platform/engine.h"

namespace loom {

class AdsNetwork : public eng::Component {
 public:
  static inline eng::Ref<AdsNetwork> instance;

  bool initialized = false;

  // Virtual so that tests can record the requests the screens make.
  virtual void InitializeAds();
  virtual void ShowBanner();
  virtual void HideBanner();
  virtual void ShowInterstitial();
  virtual void ShowRewardedAd();

  void onWake() override;
};

}  // namespace loom
