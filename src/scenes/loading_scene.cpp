// The scene "LoadingMenu": a warm backdrop with the game's title, a carpet to look at, the
// progress bar and the two loading panels.
#include "art/carpet.h"
#include "art/image.h"
#include "core/scene_names.h"
#include "frontend/LoadingMenu.h"
#include "scenes/menu_kit.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace loom {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Used twice: as the camera's background and as the tint of the full-window backdrop image, so the
// two stay the same colour wherever either one shows.
constexpr Color kBackdrop{0.99f, 0.93f, 0.82f, 1};
constexpr Color kInk{0.36f, 0.2f, 0.12f, 1};
constexpr Color kBarTrack{0.55f, 0.36f, 0.24f, 1};
constexpr Color kBarFill{0.98f, 0.72f, 0.2f, 1};
// The track, the fill and both panels' lines are placed from this height, so changing it moves
// them together.
constexpr float kBarY = -560;
constexpr Vec2 kBarSize{820, 64};
constexpr Vec2 kCarpetSize{430, 620};

// Makes a new texture on every call and caches nothing; a picture worth keeping is held by its
// caller, as carpetSprite does.
eng::SpritePtr spriteOf(const art::Image& picture) {
  auto texture = std::make_shared<eng::Texture>(picture.w, picture.h);
  texture->loadRaw(picture.rgba);
  return eng::makeSprite(texture);
}

// A white rounded rectangle, tinted by the image colour that shows it.
eng::SpritePtr roundedSprite(Vec2 size, float radius) {
  art::Image picture(static_cast<int>(size.x), static_cast<int>(size.y));
  art::fillRoundRect(picture, 0, 0, size.x, size.y, radius, art::hex(0xFFFFFF));
  return spriteOf(picture);
}

// Built once per process: the picture does not change between passes.
const eng::SpritePtr& carpetSprite() {
  // Drawn during the first build that asks for it, then held until the process ends. The shadow
  // goes in before spriteOf, which loads the pixels as they are at that moment.
  static const eng::SpritePtr sprite = [] {
    art::Image picture = art::carpet(1, static_cast<int>(kCarpetSize.x), static_cast<int>(kCarpetSize.y));
    art::addDropShadow(picture, 0, 10, 12, 0.35f);
    return spriteOf(picture);
  }();
  return sprite;
}

// Returns the component rather than its object, so that build can go on to set fillsWindow or the
// fill; the object is still reached through object().
eng::Image& image(eng::Engine& engine, eng::SceneObject& parent, const std::string& name, Vec3 at, Vec2 size,
                  Color color, eng::SpritePtr sprite = {}) {
  eng::SceneObject& o = engine.create(name, &parent);
  o.localPosition = at;
  auto& img = o.add<eng::Image>();
  img.size = size;
  img.color = color;
  img.sprite = std::move(sprite);
  // These pictures are only looked at, so none of them may catch a tap meant for a button.
  img.raycastTarget = false;
  return img;
}

eng::Text& text(eng::Engine& engine, eng::SceneObject& parent, const std::string& name, Vec3 at,
                const std::string& words, float fontSize) {
  eng::SceneObject& o = engine.create(name, &parent);
  o.localPosition = at;
  auto& t = o.add<eng::Text>();
  t.text = words;
  t.fontSize = fontSize;
  // The box is 1.6 times as tall as the font size: the 120 title gets 192, a panel's 54 line gets
  // 86.4.
  t.size = {1000, fontSize * 1.6f};
  t.color = kInk;
  return t;
}

// The panel stays at the canvas origin and only its text is offset, to -560 + 110 = -450, just
// above the bar. Both panels use that same spot, so their lines can be read only one at a time.
eng::SceneObject& panel(eng::Engine& engine, eng::SceneObject& canvas, const std::string& name,
                        const std::string& line) {
  eng::SceneObject& o = engine.create(name, &canvas);
  text(engine, o, name + "Text", {0, kBarY + 110, 0}, line, 54);
  return o;
}

void build(eng::Engine& engine) {
  kit::adsNetwork(engine);
  kit::eventSystem(engine);  // the interstitial shown here is closed with a button
  eng::SceneObject& cameraObject = engine.create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.localPosition = {0, 0, -10};
  auto& camera = cameraObject.add<eng::Camera>();
  camera.orthographicSize = LoadingMenu::kCameraSize;
  camera.background = kBackdrop;

  eng::SceneObject& canvas = engine.create("Canvas");
  canvas.add<eng::ScreenCanvas>();
  image(engine, canvas, "Backdrop", {}, {eng::kScreenWidth, eng::kScreenHeight}, kBackdrop).fillsWindow = true;
  text(engine, canvas, "Title", {0, 690, 0}, "Loomshine", 120);
  text(engine, canvas, "Tagline", {0, 580, 0}, "a fresh carpet is on its way", 46).color = kBarTrack;
  image(engine, canvas, "Carpet", {0, 60, 0}, kCarpetSize, {1, 1, 1, 1}, carpetSprite());

  image(engine, canvas, "BarTrack", {0, kBarY, 0}, kBarSize, kBarTrack, roundedSprite(kBarSize, kBarSize.y / 2));
  // Eight units less on each side, 804 by 48, leaves a rim of the track visible. Each radius is
  // half its own height, 32 and 24, so both have fully round ends.
  const Vec2 fillSize{kBarSize.x - 16, kBarSize.y - 16};
  eng::Image& fill = image(engine, canvas, "FilingBar", {0, kBarY, 0}, fillSize, kBarFill,
                           roundedSprite(fillSize, fillSize.y / 2));
  fill.fillMethod = eng::Image::Fill::Horizontal;
  fill.fillAmount = 0;

  eng::SceneObject& loading = panel(engine, canvas, "Loading", "Loading...");
  eng::SceneObject& loadingAdd = panel(engine, canvas, "LoadingAdd", "Loading... a short ad may follow");

  menukit::backgroundMusic(engine);

  // Comes last because it takes refs to the bar, the panels and the camera made above.
  auto& menu = engine.create("LoadingMenu").add<LoadingMenu>();
  menu._filingBar = fill.object().ref();
  menu._loading = loading.ref();
  menu._loadingAdd = loadingAdd.ref();
  menu.mainCamera = camera.ref<eng::Camera>();
}

}  // namespace

// Only hands over the builder; nothing is created until the scene is asked for by this name.
void registerLoadingScene() { eng::SceneRegistry::add(scenes::Loading, build); }

}  // namespace loom
