/*
 * Answers the bots' questions about adverts and the connection notice by looking at the scene
 * afresh on each call. It presses nothing and remembers nothing, so callers may ask every frame.
 */
#include "autoplay/adverts.h"

#include "platform/packages/ad_mediation.h"

namespace loom::autoplay {

namespace {

// The notice and its button as the level scenes and the mode selection name them.
constexpr const char* kConnectionNotice = "CheckInternet";
constexpr const char* kNoticeOk = "OkBtn";

eng::SceneObject* activeChildNamed(const eng::SceneObject& parent, const std::string& name) {
  // Looks at direct children only; an inactive match is passed over.
  for (eng::SceneObject* child : parent.children())
    if (child->name == name && child->activeSelf()) return child;
  return nullptr;
}

}  // namespace

bool advertShowing(const eng::Engine& engine) {
  const eng::AdMediation* ads = eng::AdMediation::find(engine);
  return ads && ads->fullScreenAd();
}

eng::SceneObject* advertToClose(const eng::Engine& engine) {
  const eng::AdMediation* ads = eng::AdMediation::find(engine);
  eng::SceneObject* ad = ads ? ads->fullScreenAd() : nullptr;
  // A rewarded video yields no button until its reward is earned. Testing the advert first also
  // covers a missing mediation object.
  if (!ad || (ads->showingRewarded() && !ads->rewardEarned())) return nullptr;
  return activeChildNamed(*ad, eng::AdMediation::kCloseName);
}

eng::SceneObject* connectionNoticeOk(const eng::Engine& engine) {
  const eng::SceneObject* notice = engine.find(kConnectionNotice);
  return notice ? activeChildNamed(*notice, kNoticeOk) : nullptr;
}

}  // namespace loom::autoplay
