/*
 * Assembles the common parts of menu screens out of kit calls. A screen starts with menuScene,
 * which sets up the camera and music and returns the canvas that the heading, buttons and cards
 * are then attached to. Nearly all artwork goes through the two picture overloads, keyed by a
 * string that names what varies in the drawing. The sized overload reads a counter kept by
 * HiddenAtStart, so a scope must be alive when a picture is requested for its drawing to be put
 * off. The music is shared through one process-wide synthesis object that backgroundMusic and
 * finishBackgroundMusic both reach.
 */
#include "scenes/menu_kit.h"

#include "art/menu.h"
#include "art/sounds.h"
#include "art/ui.h"
#include "frontend/short_note.h"
#include "platform/backend/worker_threads.h"
#include "scenes/clip_when_ready.h"
#include "scenes/game_sounds.h"
#include "scenes/later_pictures.h"
#include "core/level_roster.h"
#include "scenes/level_carpet_picture.h"

namespace loom::menukit {

namespace {

constexpr const char* kMusicObject = "BgSound";
// A plain int without a lock, so scopes and sized pictures belong on the one building thread.
int hiddenScopes = 0;  // HiddenAtStart objects alive
constexpr float kMenuCameraSize = 9.2f;
constexpr int kNoteCanvasOrder = 40;  // above the panels and the exit confirmation
constexpr eng::Vec2 kNoteSize{900, 150};
constexpr float kNoteY = -640;        // above the banner strip

// The tune takes longer to synthesize than a frame: it is made once per process on a worker
// thread, started when the first menu is built (where there are no threads, when first awaited).
eng::ClipPtr makeMusic() { return kit::toClip(art::menuMusic(), "menu-music"); }

eng::MadeInBackground<eng::ClipPtr>& musicSynthesis() {
  // A function-local static: construction waits for the first call, and later calls get the same
  // object.
  static eng::MadeInBackground<eng::ClipPtr> clip{makeMusic};
  return clip;
}

}  // namespace

eng::SceneObject& menuScene(eng::Engine& engine, std::uint32_t backdropTop, std::uint32_t backdropBottom) {
  kit::mainCamera(engine, {0, 0, -10}, kMenuCameraSize, {0.96f, 0.78f, 0.6f, 1});
  kit::eventSystem(engine);
  kit::adsNetwork(engine);
  addSoundManager(engine, menuSounds());
  backgroundMusic(engine);
  eng::SceneObject& canvas = kit::screenCanvas(engine);
  // Both colours are in the key, so screens with different backdrops get different pictures:
  // 0xFFE6C2 over 0xF0AE7E gives "menu-backdrop-16770754-15773310".
  const std::string key = "menu-backdrop-" + std::to_string(backdropTop) + "-" + std::to_string(backdropBottom);
  eng::SceneObject& backdrop =
      kit::uiImage(engine, "Backdrop", canvas, {0, 0}, {eng::kScreenWidth, eng::kScreenHeight},
                   picture(key, [=] { return art::menuBackdrop(540, 960, backdropTop, backdropBottom); }));
  backdrop.get<eng::Image>()->raycastTarget = false;
  backdrop.get<eng::Image>()->fillsWindow = true;
  return canvas;
}

void finishBackgroundMusic() { musicSynthesis().finish(); }

void backgroundMusic(eng::Engine& engine) {
  // The object outlives scene loads, so a second menu finds it and returns here; without this
  // check each menu would add another tune.
  if (engine.findIncludingInactive(kMusicObject)) return;
  eng::SceneObject& music = engine.create(kMusicObject);
  engine.keepAcrossLoads(music);
  // The source starts with no clip because the tune may still be in synthesis; ClipWhenReady holds
  // the future and the source to fill.
  auto& source = kit::audioSource(music, nullptr, true, 0);
  source.bus = eng::SoundBus::Music;
  auto& deferred = music.add<ClipWhenReady>();
  deferred.clip = musicSynthesis().future();
  deferred.source = source.ref<eng::AudioSource>();
}

// Ignores HiddenAtStart: without a size there is nothing to give spriteDrawnLater.
eng::SpritePtr picture(const std::string& key, const std::function<art::Image()>& draw) { return kit::sprite(key, draw, 100); }

// The size matters only when drawing is put off; otherwise it is ignored, so draw must itself
// return an image of w x h.
eng::SpritePtr picture(const std::string& key, int w, int h, std::function<art::Image()> draw) {
  return hiddenScopes > 0 ? kit::spriteDrawnLater(key, w, h, std::move(draw)) : kit::sprite(key, draw, 100);
}

// A count instead of a flag lets scopes nest: with two alive, the end of the inner one leaves 1
// and drawing is still put off.
HiddenAtStart::HiddenAtStart() { ++hiddenScopes; }
HiddenAtStart::~HiddenAtStart() { --hiddenScopes; }

// Label and icon are not in the face's key, so buttons of equal colour and size share one face.
// The lettering follows the height: 150 gives a font size of 54.
kit::ButtonLook buttonLook(std::uint32_t colour, int w, int h, std::string label, eng::SpritePtr icon) {
  kit::ButtonLook look;
  look.face = picture("button-" + std::to_string(colour) + "-" + std::to_string(w) + "x" + std::to_string(h), w, h,
                      [=] { return art::button(colour, w, h); });
  look.icon = std::move(icon);
  look.label = std::move(label);
  look.fontSize = h * 0.36f;
  return look;
}

eng::SceneObject& iconButton(eng::Engine& engine, std::string name, eng::SceneObject& parent, eng::Vec2 at, float size,
                             std::uint32_t colour, eng::SpritePtr icon, std::function<void()> onClick) {
  const int px = static_cast<int>(size);
  return kit::uiButton(engine, std::move(name), parent, at, {size, size}, buttonLook(colour, px, px, "", std::move(icon)),
                       std::move(onClick));
}

// The returned object is the dimmed screen, parent of the card and its texts, so activating it
// shows them all.
eng::SceneObject& card(eng::Engine& engine, eng::SceneObject& canvas, const std::string& name, eng::Vec2 size,
                       const std::string& title, const std::string& message) {
  eng::SceneObject& dim = kit::uiImage(engine, name, canvas, {0, 0}, {eng::kScreenWidth, eng::kScreenHeight},
                                       picture("dim", 1, 1, art::dimPixel));
  dim.tag = "POPUP";
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  kit::uiImage(engine, "Card", dim, {0, 0}, size,
               picture("panel-" + std::to_string(w) + "x" + std::to_string(h), w, h, [=] { return art::panel(w, h); }));
  // Offsets count down from the card's top edge: on a card 900 high the title sits at 450 - 120 =
  // 330 and the message at 120. The message box ends 480 below the top, so a card with a message
  // needs at least that height.
  kit::uiText(engine, "Title", dim, {0, size.y / 2 - 120}, {size.x - 2 * kit::kCardTitleInset, 110}, title, 66, kInk);
  if (!message.empty())
    kit::uiText(engine, "Message", dim, {0, size.y / 2 - 330}, {size.x - 100, 300}, message, 42, kSoftInk);
  dim.setActive(false);
  return dim;
}

void heading(eng::Engine& engine, eng::SceneObject& canvas, const std::string& words, std::uint32_t colour) {
  // As wide as the top bar leaves between its buttons; the words keep clear of the ribbon's
  // framed face (three quarters of its width), shrinking where they would not.
  constexpr int kWidth = 720, kHeight = 140;
  // With a face of three quarters, 540 less 40 at each side leaves 460 for the words.
  constexpr float kFace = kWidth * art::kRibbonFaceShare, kRoom = 40;
  eng::SceneObject& banner = kit::uiImage(
      engine, "Heading", canvas, {0, kTopBarY}, {kWidth, kHeight},
      picture("ribbon-" + std::to_string(colour) + "-" + std::to_string(kWidth), [=] { return art::ribbon(colour, kWidth, kHeight); }));
  banner.get<eng::Image>()->raycastTarget = false;
  kit::uiText(engine, "HeadingText", banner, {0, 12}, {kFace - 2 * kRoom, 90}, words, 50, {1, 1, 1, 1});
}

void backButton(eng::Engine& engine, eng::SceneObject& canvas, std::function<void()> onClick) {
  auto arrow = picture("icon-back", [] { return art::menuIcon(art::MenuIcon::Back, 96); });
  // The button's right edge is at -445 + 65 = -380 and the heading begins at -360, which leaves 20
  // between them.
  iconButton(engine, "BackBtn", canvas, {-445, kTopBarY}, 130, 0xF08A24, arrow, std::move(onClick));
}

eng::Button& settingsButton(eng::Engine& engine, eng::SceneObject& canvas) {
  auto gear = picture("icon-gear", [] { return art::icon(art::Icon::Gear, 96); });
  // No click handler is given here; the caller attaches one to the returned button.
  return *iconButton(engine, "SettingBtn", canvas, {445, kTopBarY}, 130, 0x3E8EDE, gear).get<eng::Button>();
}

ShortNote& shortNote(eng::Engine& engine) {
  // Lives to the end of the function, so the plate's picture below is drawn later.
  const HiddenAtStart hidden;
  eng::SceneObject& canvas = kit::screenCanvas(engine, kNoteCanvasOrder);
  canvas.name = "NoteCanvas";
  constexpr int w = static_cast<int>(kNoteSize.x), h = static_cast<int>(kNoteSize.y);
  eng::SceneObject& plate = kit::uiImage(engine, "NotePlate", canvas, {0, kNoteY}, kNoteSize,
                                         picture("note-plate", w, h, [] { return art::notePlate(w, h); }));
  plate.get<eng::Image>()->raycastTarget = false;
  eng::SceneObject& words = kit::uiText(engine, "NoteText", plate, {0, 0}, {kNoteSize.x - 60, kNoteSize.y - 30}, "", 42, {1, 1, 1, 1});
  plate.setActive(false);
  // The component sits on the canvas, which stays active while the plate is hidden.
  auto& note = canvas.add<ShortNote>();
  note.plate = plate.ref();
  note.words = words.get<eng::Text>()->ref<eng::Text>();
  return note;
}

// The level must have a row, as the pointer is used unchecked, and the lookup happens only when
// the drawing runs. The size is part of the key, so a 96x128 thumbnail and a 230x332 showcase of
// one level are separate pictures.
eng::SpritePtr carpetPicture(int level, int w, int h) {
  return picture("carpet-" + std::to_string(level) + "-" + std::to_string(w) + "x" + std::to_string(h), w, h,
                 [=] { return levelCarpetPicture(levelRow(level)->scene, w, h); });
}

}  // namespace loom::menukit
