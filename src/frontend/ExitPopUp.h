#pragma once
// The exit confirmation of the main menu: the back key opens it while the menu allows it and
// no other panel is up; yes quits, no closes it.
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace loom {

class ExitPopUp : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> ExitPopBg;
  eng::Ref<eng::SceneObject> blackTexture;
  eng::Ref<eng::SceneObject> playOfMainPage;  // optional
  eng::Ref<eng::SceneObject> rateOfMainPage;  // optional
  eng::Ref<eng::SceneObject> SettingPannal;
  eng::Ref<eng::AudioSource> buttonAudioSource;
  eng::ClipPtr buttonClickSound;

  void onStart() override;
  // The key is tested for being held, not pressed: held after no, the panel opens again.
  void onUpdate() override;

  void YesButton();
  void NoButton();

 private:
  void show(bool open);
  void click();
};

}  // namespace loom
