#include "ads/AdsNetwork.h"

namespace loom {

void AdsNetwork::onWake() { instance = ref<AdsNetwork>(); }

void AdsNetwork::InitializeAds() {}
void AdsNetwork::ShowBanner() {}
void AdsNetwork::HideBanner() {}
void AdsNetwork::ShowInterstitial() {}
void AdsNetwork::ShowRewardedAd() {}

}  // namespace loom
