#include "autoplay/adverts.h"

#include "platform/packages/ad_mediation.h"

namespace loom::autoplay {

bool advertShowing(const eng::Engine& engine) {
  const eng::AdMediation* ads = eng::AdMediation::find(engine);
  return ads && ads->fullScreenAd();
}

eng::SceneObject* advertToClose(const eng::Engine& engine) {
  const eng::AdMediation* ads = eng::AdMediation::find(engine);
  eng::SceneObject* ad = ads ? ads->fullScreenAd() : nullptr;
  if (!ad || (ads->showingRewarded() && !ads->rewardEarned())) return nullptr;
  for (eng::SceneObject* child : ad->children())
    if (child->name == eng::AdMediation::kCloseName && child->activeSelf()) return child;
  return nullptr;
}

}  // namespace loom::autoplay
