/*
 * Runs the loading screen as a chain: fill half the bar, perhaps show an interstitial, fill the
 * rest, load the scene. The pass counter belongs to the run's manager, so it carries over between
 * visits, and its parity steers both the panel and the advert. Each fill starts the next step on
 * completion, so without a bar image the chain stops at its first fill.
 */
#include "frontend/LoadingMenu.h"

#include "ads/AdsNetwork.h"
#include "core/game_session.h"

namespace loom {

namespace {
constexpr float kHalfFillSeconds = 2.0f;

bool isEven(int n) { return n % 2 == 0; }
}  // namespace

void LoadingMenu::onStart() {
  instance(engine()) = ref<LoadingMenu>();
  AdsNetwork::instance(engine()).call(&AdsNetwork::ShowBanner);

  const bool reachable = engine().device.internetReachable();
  engine().log.info(reachable ? "2" : "1");
  showPanel(reachable);

  GameManager& manager = game(engine()).manager;
  manager.addcount += 1;
  // From a count of 0, the first pass makes 1 and shows the plain panel; the second makes 2 and
  // keeps the advert panel if the network is reachable.
  if (!isEven(manager.addcount)) {
    showPanel(false);
  } else if (reachable) {
    engine().log.info("3");
    showPanel(true);
  }

  fillTo(0.5f, &LoadingMenu::halfFilled);
}

void LoadingMenu::onUpdate() {
  if (eng::Camera* camera = mainCamera.get(); camera && camera->orthographicSize != kCameraSize)
    camera->orthographicSize = kCameraSize;
}

void LoadingMenu::showPanel(bool advert) {
  if (_loading) _loading->setActive(!advert);
  if (_loadingAdd) _loadingAdd->setActive(advert);
}

void LoadingMenu::fillTo(float amount, void (LoadingMenu::*then)()) {
  eng::Image* bar = _filingBar ? _filingBar->get<eng::Image>() : nullptr;
  if (!bar) return;
  // The tween finishes after this call has returned, so its callback carries a reference to the
  // component, not a bare `this`.
  auto self = ref<LoadingMenu>();
  engine().tweens.fill(*bar, amount, kHalfFillSeconds).ease(eng::Ease::Linear).onComplete([self, then] {
    self.call(then);
  });
}

// The advert, if any, shows over the second half; the bar does not wait for it to close.
void LoadingMenu::halfFilled() {
  if (isEven(game(engine()).manager.addcount)) {
    engine().log.info("Shiw");
    AdsNetwork::instance(engine()).call(&AdsNetwork::ShowInterstitial);
  }
  fillTo(1.0f, &LoadingMenu::filled);
}

void LoadingMenu::filled() { engine().loadScene(game(engine())._nameOfscene); }

}  // namespace loom
