/*
 * Applies the sound, music and vibration settings and runs the panel that changes them. Each
 * toggle flips its stored key and passes the new state to a show method, which updates the picture
 * and knob and, for sound and music, the volumes; start uses the same methods to restore saved
 * settings. Opening and closing the panel are a pair around the shared `ForUI` flag, the time
 * scale and the loop channel, and leaving by the home button has to undo the pause itself.
 */
#include "frontend/SettingPopup.h"

#include "core/game_session.h"
#include "core/SoundManager.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "frontend/LoadingMenu.h"
#include "frontend/menu_actions.h"

namespace loom {

namespace {

constexpr const char* kBgSound = "BgSound";
constexpr const char* kSkipTag = "Skip";

// The sound setting reaches the sound manager's three channels and, through the effects bus,
// every other game sound as well (the tools' working sounds have sources of their own); the
// music plays on a bus of its own and follows the music setting alone.
void setSound(eng::Engine& engine, float volume) {
  // The bus gain is set before the sound manager is looked up, so it takes effect even when there
  // is no manager.
  engine.backend().audio().setBusGain(eng::SoundBus::Effects, volume);
  SoundManager* sounds = SoundManager::instance(engine).get();
  if (!sounds) return;
  for (const auto& channel : {sounds->effectSource, sounds->loopSource, sounds->OtherloopSource})
    if (eng::AudioSource* source = channel.get()) source->setVolume(volume);
}

void setLoopChannel(eng::Engine& engine, float volume) {
  if (SoundManager* sounds = SoundManager::instance(engine).get())
    if (eng::AudioSource* source = sounds->loopSource.get()) source->setVolume(volume);
}

// Moves the knob even if it has no child or the child carries no text; only the wording is skipped
// then.
void place(const eng::Ref<eng::SceneObject>& knob, eng::Vec3 at, bool on) {
  eng::SceneObject* o = knob.get();
  if (!o) return;
  o->localPosition = at;
  if (eng::SceneObject* word = o->child(0))
    if (auto* text = word->get<eng::Text>()) text->text = on ? "ON" : "OFF";
}

void show(const eng::Ref<eng::Image>& picture, const eng::SpritePtr& sprite) {
  if (eng::Image* image = picture.get()) image->sprite = sprite;
}

void setInteractable(const eng::Ref<eng::Button>& button, bool on) {
  if (eng::Button* b = button.get()) b->interactable = on;
}

void bind(const eng::Ref<eng::Button>& button, SettingPopup& popup, void (SettingPopup::*handler)()) {
  // The button keeps the listener after this call, so the listener holds a reference to the popup
  // and calls the handler through it.
  if (eng::Button* b = button.get()) b->addListener([self = popup.ref<SettingPopup>(), handler] { self.call(handler); });
}

// Only a stored 1 counts as on; any other value reads as off.
bool on(eng::Engine& engine, const char* key) { return engine.prefs.getInt(key) == 1; }

}  // namespace

// Compares against a fixed list, so a new menu scene stays without menu music until it is added
// here.
bool isMenuScene(const std::string& scene) {
  for (const char* menu : {scenes::MainMenu, scenes::Loading, scenes::ModeSelection, scenes::NormalGrid,
                           scenes::RoyalGrid, scenes::SpecialGrid})
    if (scene == menu) return true;
  return false;
}

void SettingPopup::onStart() {
  if (SettingPanelPopup) SettingPanelPopup->setActive(false);
  // Close stays disabled until the panel opens, so settingPanelClose cannot be pressed without a
  // matching open.
  setInteractable(SettingCloseButton, false);
  bind(MusicButton, *this, &SettingPopup::MusicBtn);
  bind(VolumeButton, *this, &SettingPopup::VolumeBtn);
  bind(VibrationButton, *this, &SettingPopup::VibrationBtn);
  bind(HomeButton, *this, &SettingPopup::HomeBtn);
  bind(SettingOpenButton, *this, &SettingPopup::settingPanelOpen);
  bind(SettingCloseButton, *this, &SettingPopup::settingPanelClose);
  setInteractable(SettingOpenButton, true);

  eng::PreferenceStore& prefs = engine().prefs;
  // First run: every setting is stored as on and the volumes are applied, then the method returns.
  // The knobs and pictures keep the look the scene gave them, as the show methods are not called.
  if (prefs.getInt(keys::IsFirstTime) != 1) {
    for (const char* key : {keys::IsFirstTime, keys::Music, keys::Volume, keys::Vibration}) prefs.setInt(key, 1);
    setSound(engine(), 1);
    applyMusicRule();
    return;
  }
  showSound(on(engine(), keys::Volume));
  showMusic(on(engine(), keys::Music));
  showVibration(on(engine(), keys::Vibration));
}

void SettingPopup::settingPanelOpen() {
  eng::SceneObject* skipOffer = engine().findWithTag(kSkipTag);
  // The panel refuses to open over a visible object tagged "Skip", or while `ForUI` says another
  // panel holds the screen. Both tests come before any change, so a refused press leaves time,
  // sound and flag untouched.
  if ((skipOffer && skipOffer->activeInHierarchy()) || game(engine()).manager.ForUI) return;
  if (SettingPanelPopup) SettingPanelPopup->setActive(true);
  setInteractable(SettingCloseButton, true);
  menu::clickSound(engine());
  setLoopChannel(engine(), 0);
  game(engine()).manager.ForUI = true;
  // Time stops while the panel is up; settingPanelClose and HomeBtn both set it back to 1.
  engine().clock.setTimeScale(0);
}

void SettingPopup::settingPanelClose() {
  engine().clock.setTimeScale(1);
  menu::clickSound(engine());
  if (on(engine(), keys::Music)) {
    // The rule is applied again instead of a plain volume of 1, so closing the panel inside a
    // level does not start the menu music.
    applyMusicRule();
    setLoopChannel(engine(), 1);
  } else {
    setLoopChannel(engine(), 0);
  }
  game(engine()).manager.ForUI = false;
  setInteractable(SettingCloseButton, false);
  if (SettingPanelPopup) SettingPanelPopup->setActive(false);
}

void SettingPopup::VolumeBtn() {
  menu::clickSound(engine());
  const bool now = !on(engine(), keys::Volume);
  engine().prefs.setInt(keys::Volume, now ? 1 : 0);
  showSound(now);
}

void SettingPopup::MusicBtn() {
  menu::clickSound(engine());
  const bool now = !on(engine(), keys::Music);
  engine().prefs.setInt(keys::Music, now ? 1 : 0);
  showMusic(now);
}

void SettingPopup::VibrationBtn() {
  menu::clickSound(engine());
  const bool now = !on(engine(), keys::Vibration);
  engine().prefs.setInt(keys::Vibration, now ? 1 : 0);
  // Vibrates only when switched on, which lets the player feel the setting take effect.
  if (now) engine().device.vibrate();
  showVibration(now);
}

void SettingPopup::HomeBtn() {
  menu::clickSound(engine());
  // This way out does not pass through settingPanelClose, so the pause and the flag are undone
  // here.
  engine().clock.setTimeScale(1);
  game(engine()).manager.ForUI = false;
  invoke("waitingforSound", kHomeDelay, [this] { waitingforSound(); });
}

void SettingPopup::waitingforSound() {
  // `ForUI` was cleared at the press, but settingPanelOpen can set it again during the 0.25 s
  // wait, so it is cleared once more before leaving.
  game(engine()).manager.ForUI = false;
  LoadingMenu::goTo(engine(), scenes::MainMenu);
}

void SettingPopup::showSound(bool isOn) {
  setSound(engine(), isOn ? 1.0f : 0.0f);
  show(VolumeText, isOn ? VolumeOn : VolumeOff);
  place(VolumeBtnPosition, isOn ? kVolumeOn : kVolumeOff, isOn);
}

void SettingPopup::showMusic(bool isOn) {
  // On does not always mean audible: switched on inside a level, the knob says ON while the menu
  // music stays at 0.
  if (isOn) applyMusicRule();
  else setBgSoundVolume(0);
  place(MusicBtnPosition, isOn ? kMusicOn : kMusicOff, isOn);
  show(MusicText, isOn ? MusicOn : MusicOff);
}

void SettingPopup::showVibration(bool isOn) {
  show(VibrationText, isOn ? VibrationOn : VibrationOff);
  place(VibrationBtnPosition, isOn ? kVibrationOn : kVibrationOff, isOn);
}

void SettingPopup::applyMusicRule() { setBgSoundVolume(isMenuScene(engine().activeScene()) ? 1.0f : 0.0f); }

void SettingPopup::setBgSoundVolume(float volume) {
  // The music object is looked up by name on each call, so no reference to it is kept; if it or
  // its audio source is absent, nothing changes.
  if (eng::SceneObject* music = engine().find(kBgSound))
    if (eng::AudioSource* source = music->get<eng::AudioSource>()) source->setVolume(volume);
}

}  // namespace loom
