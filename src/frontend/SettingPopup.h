#pragma once
// The settings panel over any screen: sound, music and vibration toggles, close and home.
// Open, it pauses the game and silences the loop channel. The settings are kept as
// preference keys and applied whenever a scene with the panel starts.
#include "platform/engine.h"

namespace loom {

class SettingPopup : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::SceneObject>;
  using ButtonRef = eng::Ref<eng::Button>;
  using ImageRef = eng::Ref<eng::Image>;

  ObjectRef SettingPanelPopup;
  ButtonRef SettingOpenButton, SettingCloseButton, HomeButton;
  ButtonRef VolumeButton, MusicButton, VibrationButton;
  ImageRef VolumeText, MusicText, VibrationText;
  eng::SpritePtr VolumeOn, VolumeOff, MusicOn, MusicOff, VibrationOn, VibrationOff;
  ObjectRef VolumeBtnPosition, MusicBtnPosition, VibrationBtnPosition;

  // Knob local positions, on and off: on at the right, as a phone's switches are; each knob's
  // first child, when it is a text, says ON or OFF.
  static constexpr eng::Vec3 kVolumeOn{121, 4.3f, 0}, kVolumeOff{87, 4.3f, 0};
  static constexpr eng::Vec3 kMusicOn{106.4f, 15, 0}, kMusicOff{72, 15, 0};
  static constexpr eng::Vec3 kVibrationOn{155.8f, -13, 0}, kVibrationOff{121.9f, -13, 0};
  // The seconds the home button waits so that its click is heard.
  static constexpr float kHomeDelay = 0.25f;

  void onStart() override;

  void settingPanelOpen();
  void settingPanelClose();
  void VolumeBtn();
  void MusicBtn();
  void VibrationBtn();
  void HomeBtn();
  void waitingforSound();

 private:
  void showSound(bool on);
  void showMusic(bool on);
  void showVibration(bool on);
  void applyMusicRule();
  void setBgSoundVolume(float volume);
};

// Whether menu music plays in `scene`: the main menu, the loading screen, the mode selection
// and the three grids.
bool isMenuScene(const std::string& scene);

}  // namespace loom
