// The scene "SelectionMode1": a carousel of the three carpet families at the top, and the
// three mode buttons; the special carpets carry a padlock and an unlock button until
// "SpecialCarpet" is 1.
#include "art/menu.h"
#include "art/ui.h"
#include "core/scene_names.h"
#include "core/generated_rows.h"
#include "frontend/Selecrion1Script.h"
#include "frontend/locked_button.h"
#include "core/level_roster.h"
#include "scenes/game_sounds.h"
#include "scenes/menu_kit.h"
#include "scenes/special_unlock.h"
#include "scenes/scenes.h"
#include "scenes/settings_panel.h"

namespace loom {

namespace {

using eng::SceneObject;
using eng::Vec2;

constexpr float kCarouselY = 370;
constexpr Vec2 kShowcaseCarpet{230, 332};
// Four mode buttons and the special unlock stand between the carousel and the banner strip.
constexpr Vec2 kModeButtonSize{780, 150};
constexpr float kNormalY = -100, kRoyalY = -260, kSpecialY = -420, kEndlessY = -690;

struct Showcase {
  const char* name;
  const char* caption;
  Mode mode;
};

constexpr Showcase kShowcases[3] = {
    {"NormalDress", "Friendly everyday rugs", Mode::Normal},
    {"RoyalDress", "Royal showpieces in gold", Mode::Royal},
    {"SpecialDress", "Rare shapes and stories", Mode::Special},
};

// One carousel panel: the first three carpets of the mode side by side, its first in front
// between its second and its third.
SceneObject& showcase(eng::Engine& engine, SceneObject& parent, const Showcase& s) {
  SceneObject& panel = engine.create(s.name, &parent);
  const float xs[3] = {-240, 0, 240};
  const int first = levelsOf(s.mode).first;
  const int levels[3] = {first + 1, first, first + 2};
  for (int k : {0, 2, 1}) {  // the middle carpet last, on top
    const float scale = k == 1 ? 1.15f : 0.88f;
    kit::uiImage(engine, "Carpet" + std::to_string(k), panel, {xs[k], k == 1 ? 10.0f : -10.0f},
                 {kShowcaseCarpet.x * scale, kShowcaseCarpet.y * scale},
                 menukit::carpetPicture(levels[k], static_cast<int>(kShowcaseCarpet.x), static_cast<int>(kShowcaseCarpet.y)))
        .get<eng::Image>()->raycastTarget = false;
  }
  kit::uiText(engine, "Caption", panel, {0, -250}, {700, 70}, s.caption, 44, menukit::kInk);
  return panel;
}

void carousel(eng::Engine& engine, SceneObject& canvas, Selecrion1Script& script) {
  SceneObject& stage = engine.create("Carousel", &canvas);
  stage.localPosition = {0, kCarouselY, 0};
  kit::uiImage(engine, "Stage", stage, {0, -20}, {900, 600}, menukit::picture("panel-900x600", [] { return art::panel(900, 600); }))
      .get<eng::Image>()->raycastTarget = false;
  for (const Showcase& s : kShowcases) script.wardrobeDresses.push_back(showcase(engine, stage, s).ref());
  for (std::size_t i = 1; i < script.wardrobeDresses.size(); ++i) script.wardrobeDresses[i]->setActive(false);

  auto self = script.ref<Selecrion1Script>();
  auto arrow = [&](const char* name, bool left, float x, void (Selecrion1Script::*step)()) {
    auto face = menukit::picture(left ? "arrow-left" : "arrow-right", [left] { return art::arrowButton(left); });
    SceneObject& o = kit::uiImage(engine, name, stage, {x, -20}, {120, 120}, face);
    auto& button = o.add<eng::Button>();
    button.addListener([self, step] { self.call(step); });
    return button.ref<eng::Button>();
  };
  script.previousDressBtn = arrow("PreviousDressBtn", true, -470, &Selecrion1Script::PreviousDress);
  script.nextDressBtn = arrow("NextDressBtn", false, 470, &Selecrion1Script::NextDress);
  script.previousDressBtn->interactable = false;  // panel 0 shows first
  script.DressCount = 0;
}

// A wide button: the mode's first carpet at the left, its name and its levels beside it.
// A mode's button: its label, its levels and the thumbnail of its first carpet (none: 0).
eng::Button& modeButton(eng::Engine& engine, SceneObject& canvas, const char* name, float y, std::uint32_t colour,
                        const char* label, const std::string& levels, int thumbLevel, std::function<void()> onClick) {
  SceneObject& o = kit::uiButton(engine, name, canvas, {0, y}, kModeButtonSize,
                                 menukit::buttonLook(colour, static_cast<int>(kModeButtonSize.x),
                                                     static_cast<int>(kModeButtonSize.y), ""),
                                 std::move(onClick));
  if (thumbLevel)
    kit::uiImage(engine, "Thumb", o, {-300, 8}, {96, 128}, menukit::carpetPicture(thumbLevel, 96, 128))
        .get<eng::Image>()->raycastTarget = false;
  kit::uiText(engine, "Label", o, {30, 28}, {540, 70}, label, 50, {1, 1, 1, 1});
  kit::uiText(engine, "Levels", o, {30, -32}, {520, 50}, levels, 34, {1, 1, 1, 0.85f});
  return *o.get<eng::Button>();
}

eng::Button& modeButton(eng::Engine& engine, SceneObject& canvas, const char* name, float y, std::uint32_t colour,
                        const char* label, Mode mode, std::function<void()> onClick) {
  const ModeLevels range = levelsOf(mode);
  return modeButton(engine, canvas, name, y, colour, label,
                    "levels " + std::to_string(range.first) + " to " + std::to_string(range.last()), range.first,
                    std::move(onClick));
}

// The lock over the special carpets: a tap area over the locked button that shakes it with the
// lock's rattle, a padlock on the button and the button that offers the unlocking video. Hiding
// the lock hides them all.
SceneObject& specialLock(eng::Engine& engine, SceneObject& canvas, float y, SceneObject& modeButton) {
  SceneObject& lock = engine.create("LockObj", &canvas);
  lock.localPosition = {0, y, 0};
  SceneObject& tapArea = kit::uiImage(engine, "LockedTap", lock, {0, 0}, kModeButtonSize, nullptr, {1, 1, 1, 0});
  auto& locked = tapArea.add<LockedButton>();
  locked.lockSound = menuSounds().locked;
  tapArea.add<eng::Button>().addListener([l = locked.ref<LockedButton>()] { l.call(&LockedButton::Tapped); });
  // A badge on the button's upper right corner, clear of the room its label's letters take.
  SceneObject& badge =
      kit::uiImage(engine, "Padlock", lock, {352, 58}, {100, 100}, menukit::picture("padlock-badge", [] { return art::padlockBadge(140); }));
  badge.get<eng::Image>()->raycastTarget = false;
  locked.shaken = {modeButton.ref(), badge.ref()};
  auto playIcon = menukit::picture("icon-play", [] { return art::icon(art::Icon::Play, 96); });
  // The special-mode unlock (addSpecialUnlock) answers this button's click.
  kit::uiButton(engine, "SpecialUnlockBtn", lock, {0, -130}, {640, 110},
                menukit::buttonLook(0x9B59B6, 640, 110, "UNLOCK WITH A VIDEO", playIcon));
  return lock;
}

void buildScene(eng::Engine& engine) {
  SceneObject& canvas = menukit::menuScene(engine, 0xFFE6C2, 0xF0AE7E);
  menukit::heading(engine, canvas, "CHOOSE A MODE", 0xC0392B);
  eng::Button& settings = menukit::settingsButton(engine, canvas);

  auto& script = engine.create("Selecrion1Script").add<Selecrion1Script>();
  auto self = script.ref<Selecrion1Script>();
  menukit::backButton(engine, canvas, [self] { self.call(&Selecrion1Script::BackToMenu); });
  BackKey& back = addBackKey(engine);
  back.otherwise = [self] { self.call(&Selecrion1Script::BackToMenu); };
  carousel(engine, canvas, script);
  modeButton(engine, canvas, "NormalCarpetBtn", kNormalY, 0x3CB371, "NORMAL CARPETS", Mode::Normal,
             [self] { self.call(&Selecrion1Script::NormalCarpet); });
  modeButton(engine, canvas, "RoyalCarpetBtn", kRoyalY, 0x8E44AD, "ROYAL CARPETS", Mode::Royal,
             [self] { self.call(&Selecrion1Script::RoyalCarpet); });
  eng::Button& special = modeButton(engine, canvas, "SpecialCarpetBtn", kSpecialY, 0xF08A24, "SPECIAL CARPETS", Mode::Special,
                                    [self] { self.call(&Selecrion1Script::SpecialCarpet); });
  special.interactable = false;  // opened at start when "SpecialCarpet" is 1
  script.SpecialBtn = special.ref<eng::Button>();
  SceneObject& lock = specialLock(engine, canvas, kSpecialY, special.object());
  script.LockObj = lock.ref();
  addSpecialUnlock(engine, canvas, lock, special, back);

  // The endless carpets, below the three: no thumbnail, since nothing of them is made before
  // their grid.
  eng::Button& endless = modeButton(engine, canvas, "EndlessCarpetBtn", kEndlessY, 0x2874A6, "ENDLESS CARPETS",
                                    "from level " + std::to_string(firstEndlessLevel()) + ", without end", 0,
                                    [self] { self.call(&Selecrion1Script::EndlessCarpet); });
  endless.interactable = false;  // opened at start once level 10 is finished
  script.EndlessBtn = endless.ref<eng::Button>();
  SceneObject& endlessLock = kit::uiImage(engine, "EndlessPadlock", canvas, {352, kEndlessY + 58}, {100, 100},
                                          menukit::picture("padlock-badge", [] { return art::padlockBadge(140); }));
  endlessLock.get<eng::Image>()->raycastTarget = false;
  script.EndlessLock = endlessLock.ref();

  settingsPanel(engine, settings, &back);
}

}  // namespace

void registerModeSelectionScene() { eng::SceneRegistry::add(scenes::ModeSelection, buildScene); }

}  // namespace loom
