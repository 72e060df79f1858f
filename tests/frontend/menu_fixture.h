#pragma once
// A fresh process for the menu screens: every menu scene, the loading screen and stand-in
// level scenes for every level of the roster but the last (left out, as a level this build does
// not have).
#include "core/SoundManager.h"
#include "core/game_session.h"
#include "frontend/LoadingMenu.h"
#include "support/harness.h"
#include "support/recording_ads.h"

class MenuTest : public Harness {
 protected:
  void SetUp() override;
  // A new process: fresh engine, empty preferences, fresh game state.
  void restart();

  // Presses and releases the back key for one frame, or holds it.
  void back();
  void holdBack(bool held) { backend_.next.backHeld = held; }

  eng::AudioSource& channel(eng::Ref<eng::AudioSource> loom::SoundManager::*which) {
    return *(loom::SoundManager::instance(engine()).get()->*which);
  }
  float musicVolume() { return find("BgSound")->get<eng::AudioSource>()->volume(); }
  bool active(const std::string& name) {
    eng::SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }
  bool interactable(const std::string& name) { return find(name)->get<eng::Button>()->interactable; }
  int clicks() const { return backend_.silent.oneShots; }
  float busGain(eng::SoundBus bus) const { return backend_.silent.busGains[static_cast<int>(bus)]; }
  // Accepts the notice on the main menu.
  void acceptNotice();

  RecordingAds* ads = nullptr;
};
