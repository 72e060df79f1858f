// The settings panel: first-run defaults, the stored settings applied at the next start, the
// three toggles, opening and closing with their refusals, and home.
#include "core/GameManager.h"
#include "frontend/SettingPopup.h"
#include "menu_fixture.h"
#include "scenes/menu_kit.h"
#include "scenes/settings_panel.h"

namespace {

using loom::SettingPopup;
using loom::SoundManager;

constexpr const char* kLevelLike = "SettingsLevelTest";

class SettingsPanelTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // A screen that is not a menu, with a hidden skip offer, like a level.
    eng::SceneRegistry::add(kLevelLike, [](eng::Engine& e) {
      eng::SceneObject& canvas = loom::menukit::menuScene(e, 0xFFFFFF, 0xFFFFFF);
      eng::SceneObject& skip = e.create("SkipOffer", &canvas);
      skip.tag = "Skip";
      skip.setActive(false);
      loom::settingsPanel(e, loom::menukit::settingsButton(e, canvas), nullptr);
    });
  }
  void settings(int volume, int music, int vibration) {
    prefs().setInt("IsFirstTime", 1);
    prefs().setInt("Volume", volume);
    prefs().setInt("Music", music);
    prefs().setInt("Vibration", vibration);
  }
  SettingPopup& popup() { return *engine().findComponent<SettingPopup>(); }
  float volume(eng::Ref<eng::AudioSource> SoundManager::*which) { return channel(which).volume(); }
  bool panelOpen() { return active("SettingPanelPopup"); }
  eng::Vec3 knob(const char* name) { return find(name)->localPosition; }
  void open() { click("SettingBtn"); }
  void close() { click("SettingCloseBtn"); }
};

TEST_F(SettingsPanelTest, FirstLaunchWritesEverySettingOnAndPlaysMusicOnlyInMenus) {
  for (const char* scene : {"SelectionMode2", kLevelLike}) {
    SCOPED_TRACE(scene);
    restart();
    load(scene);
    step();  // the music, synthesized while the first frame is shown, starts on the second
    for (const char* key : {"IsFirstTime", "Music", "Volume", "Vibration"}) EXPECT_EQ(prefs().getInt(key), 1) << key;
    EXPECT_EQ(volume(&SoundManager::effectSource), 1);
    EXPECT_EQ(volume(&SoundManager::loopSource), 1);
    EXPECT_EQ(volume(&SoundManager::OtherloopSource), 1);
    EXPECT_EQ(musicVolume(), scene == std::string(kLevelLike) ? 0 : 1);
    EXPECT_TRUE(find("BgSound")->get<eng::AudioSource>()->isPlaying());
    EXPECT_FALSE(panelOpen());
    EXPECT_FALSE(interactable("SettingCloseBtn"));
  }
}

TEST_F(SettingsPanelTest, StoredSettingsAreAppliedAtTheNextStart) {
  struct Case {
    int volume, music, vibration;
  };
  for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{0, 1, 0}}) {
    SCOPED_TRACE(c.volume * 100 + c.music * 10 + c.vibration);
    restart();
    settings(c.volume, c.music, c.vibration);
    load("SelectionMode1");
    EXPECT_EQ(volume(&SoundManager::effectSource), c.volume);
    EXPECT_EQ(volume(&SoundManager::OtherloopSource), c.volume);
    EXPECT_EQ(musicVolume(), c.music);
    EXPECT_EQ(knob("VolumeKnob"), c.volume ? SettingPopup::kVolumeOn : SettingPopup::kVolumeOff);
    EXPECT_EQ(knob("MusicKnob"), c.music ? SettingPopup::kMusicOn : SettingPopup::kMusicOff);
    EXPECT_EQ(knob("VibrationKnob"), c.vibration ? SettingPopup::kVibrationOn : SettingPopup::kVibrationOff);
    EXPECT_EQ(popup().VolumeText->sprite, c.volume ? popup().VolumeOn : popup().VolumeOff);
    EXPECT_EQ(popup().MusicText->sprite, c.music ? popup().MusicOn : popup().MusicOff);
    EXPECT_EQ(popup().VibrationText->sprite, c.vibration ? popup().VibrationOn : popup().VibrationOff);
  }
}

TEST_F(SettingsPanelTest, OpeningPausesAndSilencesTheLoopChannelClosingRestoresItByTheMusicSetting) {
  struct Case {
    int volume, music;
    float loopAfterClose;
  };
  // Sound off with music on: the loop channel comes back alone; music off keeps it silent.
  for (const Case c : {Case{0, 1, 1}, Case{1, 0, 0}, Case{1, 1, 1}}) {
    SCOPED_TRACE(c.volume * 10 + c.music);
    restart();
    settings(c.volume, c.music, 1);
    load("SelectionMode1");
    open();
    EXPECT_TRUE(panelOpen());
    EXPECT_TRUE(interactable("SettingCloseBtn"));
    EXPECT_EQ(volume(&SoundManager::loopSource), 0);
    EXPECT_EQ(engine().clock.timeScale(), 0);
    EXPECT_TRUE(loom::GameManager::Instance().ForUI);
    close();
    EXPECT_FALSE(panelOpen());
    EXPECT_FALSE(interactable("SettingCloseBtn"));
    EXPECT_EQ(engine().clock.timeScale(), 1);
    EXPECT_FALSE(loom::GameManager::Instance().ForUI);
    EXPECT_EQ(volume(&SoundManager::loopSource), c.loopAfterClose);
    EXPECT_EQ(volume(&SoundManager::effectSource), c.volume);
    EXPECT_EQ(volume(&SoundManager::OtherloopSource), c.volume);
  }
}

TEST_F(SettingsPanelTest, OpeningIsRefusedUnderASkipOfferAndWhenAlreadyOpen) {
  settings(1, 1, 1);
  load(kLevelLike);
  find("SkipOffer")->setActive(true);
  const int before = clicks();
  open();
  EXPECT_FALSE(panelOpen());
  EXPECT_EQ(clicks(), before);
  EXPECT_EQ(engine().clock.timeScale(), 1);

  find("SkipOffer")->setActive(false);
  open();
  ASSERT_TRUE(panelOpen());
  const int afterOpen = clicks();
  popup().settingPanelOpen();
  EXPECT_EQ(clicks(), afterOpen);
  loom::GameManager::Instance().ForUI = false;
  find("SkipOffer")->setActive(true);
  popup().settingPanelOpen();
  EXPECT_EQ(clicks(), afterOpen);
}

TEST_F(SettingsPanelTest, TogglesFlipTheirKeysKnobsAndPictures) {
  settings(1, 1, 1);
  load("SelectionMode2");
  open();
  click("VolumeBtn");
  EXPECT_EQ(prefs().getInt("Volume"), 0);
  EXPECT_EQ(volume(&SoundManager::effectSource), 0);
  EXPECT_EQ(volume(&SoundManager::loopSource), 0);
  EXPECT_EQ(knob("VolumeKnob"), SettingPopup::kVolumeOff);
  EXPECT_EQ(popup().VolumeText->sprite, popup().VolumeOff);
  click("VolumeBtn");
  EXPECT_EQ(prefs().getInt("Volume"), 1);
  EXPECT_EQ(volume(&SoundManager::effectSource), 1);
  EXPECT_EQ(knob("VolumeKnob"), SettingPopup::kVolumeOn);

  click("MusicBtn");
  EXPECT_EQ(prefs().getInt("Music"), 0);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(knob("MusicKnob"), SettingPopup::kMusicOff);
  EXPECT_EQ(popup().MusicText->sprite, popup().MusicOff);
  click("MusicBtn");
  EXPECT_EQ(musicVolume(), 1);
  EXPECT_EQ(knob("MusicKnob"), SettingPopup::kMusicOn);
}

TEST_F(SettingsPanelTest, MusicSwitchedOnInALevelIsStoredButStaysSilent) {
  settings(1, 0, 1);
  load(kLevelLike);
  open();
  click("MusicBtn");
  EXPECT_EQ(prefs().getInt("Music"), 1);
  EXPECT_EQ(musicVolume(), 0);
  close();
  EXPECT_EQ(musicVolume(), 0);
}

TEST_F(SettingsPanelTest, TheDeviceVibratesOnlyWhenVibrationIsSwitchedOn) {
  settings(1, 1, 1);
  load("SelectionMode1");
  open();
  click("VibrationBtn");
  EXPECT_EQ(prefs().getInt("Vibration"), 0);
  EXPECT_EQ(backend_.vibrations, 0);
  EXPECT_EQ(knob("VibrationKnob"), SettingPopup::kVibrationOff);
  click("VibrationBtn");
  EXPECT_EQ(prefs().getInt("Vibration"), 1);
  EXPECT_EQ(backend_.vibrations, 1);
  EXPECT_EQ(knob("VibrationKnob"), SettingPopup::kVibrationOn);
}

TEST_F(SettingsPanelTest, HomeResumesAndReturnsToTheMainMenuAQuarterSecondLater) {
  settings(1, 1, 1);
  load(kLevelLike);
  open();
  click("HomeBtn");
  EXPECT_EQ(engine().clock.timeScale(), 1);
  EXPECT_FALSE(loom::GameManager::Instance().ForUI);
  runSeconds(0.2);
  EXPECT_EQ(engine().activeScene(), kLevelLike);
  runSeconds(0.1);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
  EXPECT_EQ(loom::LoadingMenu::_nameOfscene, "MainMenuScene");
  runSeconds(4.1);
  EXPECT_EQ(engine().activeScene(), "MainMenuScene");
}

}  // namespace
