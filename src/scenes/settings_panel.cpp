/*
 * Builds the settings card in one pass and hands its parts to a SettingPopup, which drives them
 * from then on. toggleRow lays out one row from a Toggle and returns the button, track image and
 * knob of its switch; settingsPanel calls it for sound, music and vibration and copies the results
 * into the popup's fields. The knob positions come from SettingPopup's own constants, so the
 * switches are laid out around the same positions that the popup's class defines.
 */
#include "scenes/settings_panel.h"

#include "art/menu.h"
#include "art/ui.h"
#include "scenes/menu_kit.h"

namespace loom {

namespace {

using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;

constexpr int kPanelCanvasOrder = 20;  // above every screen's own UI
// Parts are placed from the card's centre, so its edges lie at x = -420 and 420 and y = -460 and
// 460.
constexpr Vec2 kCardSize{840, 920};
constexpr float kSwitchScale = 2;       // the knob positions are in the switch's own units
constexpr float kSwitchX = 200;         // centre of the switches on the card
constexpr Vec2 kTrackSize{82, 44};      // in switch units
constexpr float kKnobSize = 38;
constexpr float kKnobWordSize = 12;     // in switch units

// What sets one row apart. `name` is the prefix of the row's object names and part of its icon's
// picture key; `on` and `off` are knob positions in switch units, of which only x and y are used.
struct Toggle {
  const char* name;
  const char* label;
  art::Icon icon;
  std::uint32_t colour;
  Vec3 on, off;
  float y;
};

struct ToggleParts {
  eng::Ref<eng::Button> button;
  eng::Ref<eng::Image> picture;
  eng::Ref<SceneObject> knob;
};

// One row: a round icon, the label and the switch. The switch group is placed so that the
// middle of its knob's travel sits at kSwitchX whatever its own on and off positions.
ToggleParts toggleRow(eng::Engine& engine, SceneObject& card, const Toggle& t, const eng::SpritePtr& onTrack) {
  SceneObject& row = engine.create(std::string(t.name) + "Row", &card);
  row.localPosition = {0, t.y, 0};
  SceneObject& badge = kit::uiImage(engine, "Badge", row, {-290, 0}, {112, 112},
                                    menukit::picture("button-round-" + std::to_string(t.colour), 112, 112,
                                                     [c = t.colour] { return art::button(c, 112, 112); }));
  badge.get<eng::Image>()->raycastTarget = false;
  kit::uiImage(engine, "Icon", badge, {0, 4}, {64, 64},
               menukit::picture("icon-" + std::string(t.name), 96, 96, [i = t.icon] { return art::icon(i, 96); }))
      .get<eng::Image>()->raycastTarget = false;
  auto& label = *kit::uiText(engine, "Label", row, {-70, 0}, {300, 80}, t.label, 50, menukit::kInk).get<eng::Text>();
  label.align = eng::TextAlign::Left;

  // The group is shifted back by the scaled middle. With a knob running from x = 10 to x = 50, the
  // middle is 30, the group goes to 200 - 30 * 2 = 140, and the middle lands at 140 + 60 = 200.
  const Vec3 middle{(t.on.x + t.off.x) / 2, (t.on.y + t.off.y) / 2, 0};
  SceneObject& group = engine.create(std::string(t.name) + "Switch", &row);
  group.localPosition = {kSwitchX - middle.x * kSwitchScale, -middle.y * kSwitchScale, 0};
  group.localScale = {kSwitchScale, kSwitchScale, 1};
  // Track and knob are sized before the group's scale: 82 x 44 shows as 164 x 88, the size its
  // picture is drawn at, and the knob's 38 shows as 76.
  SceneObject& track = kit::uiImage(engine, std::string(t.name) + "Btn", group, {middle.x, middle.y}, kTrackSize, onTrack);
  auto& button = track.add<eng::Button>();
  SceneObject& knob = kit::uiImage(engine, std::string(t.name) + "Knob", group, {t.on.x, t.on.y}, {kKnobSize, kKnobSize},
                                   menukit::picture("switch-knob", 76, 76, [] { return art::switchKnob(76); }));
  // The knob lies over the track, which carries the button, so its image must not take the press.
  knob.get<eng::Image>()->raycastTarget = false;
  // The state in words on the knob; the popup writes it with each change.
  kit::uiText(engine, "State", knob, {0, 0}, {kKnobSize, kKnobSize}, "ON", kKnobWordSize, menukit::kInk);
  return {button.ref<eng::Button>(), track.get<eng::Image>()->ref<eng::Image>(), knob.ref()};
}

}  // namespace

SettingPopup& settingsPanel(eng::Engine& engine, eng::Button& openButton, BackKey* back) {
  // Must stay a named local: it then lasts until the function returns and covers everything built
  // below.
  const menukit::HiddenAtStart hidden;
  SceneObject& canvas = kit::screenCanvas(engine, kPanelCanvasOrder);
  canvas.name = "SettingsCanvas";
  SceneObject& panel = menukit::card(engine, canvas, "SettingPanelPopup", kCardSize, "", "");
  panel.setActive(true);  // the popup hides it when it starts
  // Centred at y = 440 and 140 high, the ribbon reaches up to 510 and so stands 50 above the
  // card's top edge.
  kit::uiImage(engine, "Ribbon", panel, {0, kCardSize.y / 2 - 20}, {620, 140},
               menukit::picture("ribbon-settings", 620, 140, [] { return art::ribbon(0x3E8EDE, 620, 140); }))
      .get<eng::Image>()->raycastTarget = false;
  kit::uiText(engine, "RibbonText", panel, {0, kCardSize.y / 2 - 8}, {460, 90}, "SETTINGS", 54, {1, 1, 1, 1});

  // The popup sits on an object of its own, not on the panel, so hiding the panel does not switch
  // off the component that has to open it again.
  auto& popup = engine.create("SettingPopup").add<SettingPopup>();
  popup.SettingPanelPopup = panel.ref();
  popup.SettingOpenButton = openButton.ref<eng::Button>();

  const eng::SpritePtr onTrack = menukit::picture("switch-on", 164, 88, [] { return art::switchTrack(true, 164, 88); });
  const eng::SpritePtr offTrack = menukit::picture("switch-off", 164, 88, [] { return art::switchTrack(false, 164, 88); });
  // The rows are 170 apart, and the calls below pick them by index, so the order here matters.
  const Toggle toggles[] = {
      {"Volume", "Sound", art::Icon::Sound, 0xF08A24, SettingPopup::kVolumeOn, SettingPopup::kVolumeOff, 235},
      {"Music", "Music", art::Icon::Music, 0x9B59B6, SettingPopup::kMusicOn, SettingPopup::kMusicOff, 65},
      {"Vibration", "Vibration", art::Icon::Vibration, 0x3CB371, SettingPopup::kVibrationOn, SettingPopup::kVibrationOff,
       -105},
  };
  const ToggleParts sound = toggleRow(engine, panel, toggles[0], onTrack);
  const ToggleParts music = toggleRow(engine, panel, toggles[1], onTrack);
  const ToggleParts vibration = toggleRow(engine, panel, toggles[2], onTrack);
  // The popup's ...Text fields take the track's image, not a text, and its ...BtnPosition fields
  // take the knob object.
  popup.VolumeButton = sound.button, popup.VolumeText = sound.picture, popup.VolumeBtnPosition = sound.knob;
  popup.MusicButton = music.button, popup.MusicText = music.picture, popup.MusicBtnPosition = music.knob;
  popup.VibrationButton = vibration.button, popup.VibrationText = vibration.picture,
  popup.VibrationBtnPosition = vibration.knob;
  popup.VolumeOn = popup.MusicOn = popup.VibrationOn = onTrack;
  popup.VolumeOff = popup.MusicOff = popup.VibrationOff = offTrack;

  auto close = menukit::picture("icon-close", 96, 96, [] { return art::menuIcon(art::MenuIcon::Close, 96); });
  // Centred at (350, 390) and 120 wide, the button keeps 10 units from the card's top and right
  // edges.
  popup.SettingCloseButton = menukit::iconButton(engine, "SettingCloseBtn", panel, {kCardSize.x / 2 - 70, kCardSize.y / 2 - 70},
                                                 120, 0xE0574F, close)
                                 .get<eng::Button>()
                                 ->ref<eng::Button>();
  auto home = menukit::picture("icon-home", 96, 96, [] { return art::icon(art::Icon::Home, 96); });
  popup.HomeButton = kit::uiButton(engine, "HomeBtn", panel, {0, -320}, {440, 140},
                                   menukit::buttonLook(0x3CB371, 440, 140, "HOME", home))
                         .get<eng::Button>()
                         ->ref<eng::Button>();
  // Comes after SettingCloseButton is set, because the reference is followed here. A screen that
  // passes null gets the same panel without the back key.
  if (back) back->addPanel(panel, *popup.SettingCloseButton);
  return popup;
}

}  // namespace loom
