// The settings panel: first-run defaults, the stored settings applied at the next start, the
// three toggles and what they store, opening and closing with their refusals, and home.
#include "core/game_session.h"
#include "art/menu.h"
#include "frontend/SettingPopup.h"
#include "menu_fixture.h"
#include "scenes/menu_kit.h"
#include "scenes/settings_panel.h"
#include "support/temp_file.h"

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
  std::string knobWord(const char* name) { return find(name)->child(0)->get<eng::Text>()->text; }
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
    EXPECT_EQ(busGain(eng::SoundBus::Effects), c.volume);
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
    EXPECT_TRUE(loom::game(engine()).manager.ForUI);
    close();
    EXPECT_FALSE(panelOpen());
    EXPECT_FALSE(interactable("SettingCloseBtn"));
    EXPECT_EQ(engine().clock.timeScale(), 1);
    EXPECT_FALSE(loom::game(engine()).manager.ForUI);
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
  loom::game(engine()).manager.ForUI = false;
  find("SkipOffer")->setActive(true);
  popup().settingPanelOpen();
  EXPECT_EQ(clicks(), afterOpen);
}

// Each toggle flips its key, knob, picture and what it governs (the effect channel, the music,
// the device's vibration); the value it stores is the one the next start shows.
TEST_F(SettingsPanelTest, TogglesFlipTheirKeysKnobsAndPicturesAndTheNextStartReadsThemBack) {
  struct Toggle {
    const char* button;
    const char* key;
    const char* knob;
    eng::Vec3 knobOn, knobOff;
    SettingPopup::ImageRef SettingPopup::*text;
    eng::SpritePtr SettingPopup::*pictureOn;
    eng::SpritePtr SettingPopup::*pictureOff;
    // What the setting governs, as it must be with the setting `on` (`started`: at a start, not
    // after a click in the open panel).
    std::function<void(bool on, bool started)> governs;
  };
  const Toggle toggles[] = {
      {"VolumeBtn", "Volume", "VolumeKnob", SettingPopup::kVolumeOn, SettingPopup::kVolumeOff, &SettingPopup::VolumeText,
       &SettingPopup::VolumeOn, &SettingPopup::VolumeOff,
       [this](bool on, bool started) {
         EXPECT_EQ(volume(&SoundManager::effectSource), on ? 1 : 0);
         EXPECT_EQ(busGain(eng::SoundBus::Effects), on ? 1 : 0) << "every game sound, the tools' own ones too";
         EXPECT_EQ(busGain(eng::SoundBus::Music), 1) << "the music follows its own setting";
         if (!started) {
           EXPECT_EQ(volume(&SoundManager::loopSource), on ? 1 : 0);
         }
       }},
      {"MusicBtn", "Music", "MusicKnob", SettingPopup::kMusicOn, SettingPopup::kMusicOff, &SettingPopup::MusicText,
       &SettingPopup::MusicOn, &SettingPopup::MusicOff, [this](bool on, bool) { EXPECT_EQ(musicVolume(), on ? 1 : 0); }},
      {"VibrationBtn", "Vibration", "VibrationKnob", SettingPopup::kVibrationOn, SettingPopup::kVibrationOff,
       &SettingPopup::VibrationText, &SettingPopup::VibrationOn, &SettingPopup::VibrationOff,
       [this](bool on, bool started) {
         // Switching vibration on vibrates once; nothing else does.
         if (!started) {
           EXPECT_EQ(backend_.vibrations, on ? 1 : 0);
         }
       }},
  };
  const TestFolder folder;
  const std::string file = (folder / "prefs.json").string();
  for (const Toggle& t : toggles) {
    SCOPED_TRACE(t.button);
    const auto shows = [&](bool on, bool started) {
      EXPECT_EQ(prefs().getInt(t.key), on ? 1 : 0);
      EXPECT_EQ(knob(t.knob), on ? t.knobOn : t.knobOff);
      EXPECT_EQ((popup().*t.text)->sprite, on ? (popup().*t.pictureOn) : (popup().*t.pictureOff));
      EXPECT_EQ(knobWord(t.knob), on ? "ON" : "OFF");
      t.governs(on, started);
    };
    restart();
    std::filesystem::remove(file);
    prefs().open(file);
    settings(1, 1, 1);
    load("SelectionMode2");
    open();
    click(t.button);
    shows(false, false);
    click(t.button);
    shows(true, false);
    click(t.button);
    ASSERT_TRUE(prefs().save());

    for (const bool on : {false, true}) {
      SCOPED_TRACE(on ? "the next start after switching it on" : "the next start after switching it off");
      restart();
      prefs().open(file);
      load("SelectionMode1");
      shows(on, true);
      open();
      click(t.button);
      ASSERT_TRUE(prefs().save());
    }
  }
}

// Each switch reads at a glance, as a phone's do: the knob sits on the right when on, and the
// on picture is lit green all along, the off picture grey all along.
TEST(SettingsSwitches, OnIsTheKnobAtTheRightOnTheLitTrack) {
  for (auto [on, off] : {std::pair{SettingPopup::kVolumeOn, SettingPopup::kVolumeOff}, std::pair{SettingPopup::kMusicOn, SettingPopup::kMusicOff},
                         std::pair{SettingPopup::kVibrationOn, SettingPopup::kVibrationOff}})
    EXPECT_GT(on.x, off.x);
  auto greenness = [](const art::Image& img, float fromX) {  // green over the other channels at a spot
    const std::uint8_t* p = img.px(static_cast<int>(img.w * fromX), img.h / 2);
    return static_cast<int>(p[1]) - std::max<int>(p[0], p[2]);
  };
  const art::Image on = art::switchTrack(true, 164, 88), off = art::switchTrack(false, 164, 88);
  for (float x : {0.15f, 0.5f, 0.85f}) EXPECT_GT(greenness(on, x), 40) << x;
  for (float x : {0.15f, 0.5f, 0.85f}) EXPECT_LT(greenness(off, x), 15) << x;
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

// The way to the main menu from here is in scene_routes_test.cpp.
TEST_F(SettingsPanelTest, HomeResumesAndReturnsToTheMainMenuAQuarterSecondLater) {
  settings(1, 1, 1);
  load(kLevelLike);
  open();
  click("HomeBtn");
  EXPECT_EQ(engine().clock.timeScale(), 1);
  EXPECT_FALSE(loom::game(engine()).manager.ForUI);
  runSeconds(0.2);
  EXPECT_EQ(engine().activeScene(), kLevelLike);
  runSeconds(0.1);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
}

}  // namespace
