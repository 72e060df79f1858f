// The scene of every level, "CarpetCleaningScene", "CarpetCleaningScene2" and so on:
// a carpet on a wooden floor, strewn with its level's dirt; the level's tools come in from the
// right one after another; the progress bar with its stars runs along the top. The parts every
// level shares are built here; the tools come from the kit of their family, the carpet from the
// level's scene values.
#include "art/particles.h"
#include "art/room.h"
#include "art/tools.h"
#include "art/ui.h"
#include "core/SoundManager.h"
#include "core/endless_progress.h"
#include "core/generated_rows.h"
#include "core/scene_names.h"
#include "level/level_fields.h"
#include "frontend/video_notice.h"
#include "scenes/level_build.h"
#include "scenes/level_carpet_picture.h"
#include "scenes/level_check.h"
#include "scenes/package_skin.h"
#include "scenes/level_layout.h"
#include "scenes/scenes.h"
#include "scenes/settings_panel.h"
#include "scenes/share_button.h"
#include "scenes/stage_cheer.h"
#include "scenes/thread_end_follower.h"
#include "scenes/tool_rack.h"
#include "tools/AttacherObjects.h"
#include "tools/ThreadRenderer.h"
#include "tools/ThreadSag.h"
#include "platform/packages/reward_calendar.h"

namespace loom {

namespace {

using namespace layout;
using eng::Color;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;

constexpr Color kFloorShade{0.16f, 0.1f, 0.07f, 1};
constexpr int kThreadPoints = 12;
// Handed to ThreadSag as its length. It does not depend on kThreadPoints, so changing the number
// of points alters how finely the hose is divided and leaves this length as it is.
constexpr float kThreadLength = 2.4f;  // world units of hose between the anchor and a tool at rest
constexpr Vec2 kPopupSize{840, 760};  // the skip offer's cards

eng::SpritePtr picture(const std::string& key, const std::function<art::Image()>& draw) {
  return level_kit::picture(key, draw);
}

// The floor is centred on the camera's x and y, not on the world origin. The camera sits at y
// 10.4, so moving kCameraPosition takes the floor along.
void buildRoom(eng::Engine& engine) {
  SceneObject& floor = kit::spriteObject(engine, "Floor", nullptr, {kCameraPosition.x, kCameraPosition.y, 0},
                                         picture("floor", [] { return art::floor(1100, 1960); }), {"Background", 0});
  floor.localScale = {1.0f, 1.0f, 1};
  floor.get<eng::SpriteRenderer>()->fillsWindow = true;
}

// The hose of the corded tools: a line through a short chain of points.
eng::SceneObject& buildThreadTemplate(eng::Engine& engine) {
  // AttacherObjects gets this function as the builder of its "Thread" prefab. The tag, the line,
  // the renderer and the points therefore have to be complete when it returns.
  SceneObject& thread = engine.create("Thread");
  thread.tag = "Thread";
  auto& line = thread.add<eng::LineRenderer>();
  line.sortingLayer = kThreadLayer;
  line.sortingOrder = 1;
  line.roundJoins = true;
  auto& renderer = thread.add<ThreadRenderer>();
  thread.add<ThreadSag>().length = kThreadLength;
  // Every point starts at the anchor, so a new hose has no extent until its points are moved. The
  // points are pushed in the order they are created, Point0 to Point11, and that is the order
  // ThreadRenderer gets them in.
  for (int i = 0; i < kThreadPoints; ++i) {
    SceneObject& point = engine.create("Point" + std::to_string(i), &thread);
    point.localPosition = kThreadStart;
    renderer.arrayOfThreadPoints.push_back(point.ref());
  }
  return thread;
}

// Whatever fills built.hosePoints has to run before this, because the list is handed to the
// follower here. buildLevel therefore calls it after the tools and the carpet.
void buildThread(eng::Engine& engine, LevelBuild& built) {
  SceneObject& start = engine.create("ThreadStart");
  start.localPosition = kThreadStart;
  // The outlet on the floor the cords and hoses plug into; the fixed end moves it along.
  kit::spriteObject(engine, "CordSocket", &start, {}, picture("cord-socket", [] { return art::cordSocket(64); }),
                    {"Background", 2});
  SceneObject& end = engine.create("ThreadEnd");
  // The moving end starts on the same spot as the fixed one, so the two ends coincide until the
  // follower moves this one.
  end.localPosition = kThreadStart;
  end.add<ThreadEndFollower>().hosePoints = built.hosePoints;
  SceneObject& attacherObject = engine.create("ThreadAttacher");
  auto& attacher = attacherObject.add<AttacherObjects>();
  attacher.startingStaticPoint = start.ref();
  attacher.endingMovingPoint = end.ref();
  // The builder is passed as a function and not called, so no Thread object exists yet after this
  // line.
  attacher.ThreadPrefab = {"Thread", buildThreadTemplate};
  attacher.threadColor = {0.22f, 0.25f, 0.3f, 1};
  attacher.threadWidth = 0.13f;
}

// Fills the controller's two particle fields. The stage burst sits on the carpet's centre. The
// confetti starts half a unit above the top edge of the view: 10.4 + 9.7 + 0.5 = 20.6, where the
// view ends at 20.1.
void buildEffects(eng::Engine& engine, LevelBuild& built) {
  LevelController& c = built.controller;
  c.winPartice = kit::particleObject(engine, "winPartice", nullptr, kCarpetCentre,
                                     kit::particles::stageDoneBurst(picture("star-particle", [] { return art::starParticle(64); })))
                     .ref<eng::ParticleSystem>();
  // The cheer is added to the burst's own object, which is reached through the field just set, so
  // this has to follow the assignment.
  c.winPartice->object().add<StageCheer>();
  c.TaskComplete = kit::particleObject(engine, "TaskComplete", nullptr,
                                       {kCameraPosition.x, kCameraPosition.y + kCameraSize + 0.5f, 0},
                                       kit::particles::confetti(picture("confetti", [] { return art::confetti(); })))
                       .ref<eng::ParticleSystem>();
}

eng::SpritePtr uiPicture(const std::string& key, const std::function<art::Image()>& draw) {
  return kit::sprite(key, draw, 100);
}

// The lettering is 40 percent of the button's height: 52 for the 130 pixel next button, 48 for the
// 120 pixel answers. The key does not contain the colour or the size, so calls that share a key
// have to agree on both, as the two "button-ok" calls do. The drawing captures its values by copy
// and does not depend on this call's arguments.
kit::ButtonLook buttonLook(const std::string& key, std::uint32_t colour, int w, int h, std::string label,
                           eng::SpritePtr icon = {}) {
  kit::ButtonLook look;
  look.face = uiPicture(key, [=] { return art::button(colour, w, h); });
  look.icon = std::move(icon);
  look.label = std::move(label);
  look.fontSize = h * 0.4f;
  return look;
}

// A hidden card over a dimmed screen; while shown, its tag ("POPUP", or "Skip" for the skip question,
// which also keeps the settings panel shut) holds the tools still.
SceneObject& popup(eng::Engine& engine, SceneObject& canvas, const char* name, const char* title, const char* message,
                   const char* tag = "POPUP") {
  // The dimmed screen is the parent of the card and its texts, and it is what the caller gets
  // back. Buttons added to it are placed from the screen centre, and switching this one object on
  // or off shows or hides the whole popup.
  SceneObject& dim = kit::uiImage(engine, name, canvas, {0, 0}, {eng::kScreenWidth, eng::kScreenHeight},
                                  uiPicture("dim", art::dimPixel));
  dim.tag = tag;
  // The picture is drawn with the numbers of kPopupSize written out, so a change of that size has
  // to be made here as well.
  kit::uiImage(engine, "Card", dim, {0, 0}, kPopupSize, uiPicture("panel", [] { return art::panel(840, 760); }));
  kit::uiText(engine, "Title", dim, {0, 260}, {kPopupSize.x - 2 * kit::kCardTitleInset, 110}, title, 64, {0.42f, 0.22f, 0.12f, 1});
  kit::uiText(engine, "Message", dim, {0, 80}, {740, 220}, message, 44, {0.35f, 0.25f, 0.2f, 1});
  // Hidden only after its own parts are made. Callers go on adding buttons to the hidden object.
  dim.setActive(false);
  return dim;
}

// Builds the interface and fills the controller's interface fields on the way. The order matters
// in places: the settings button and the back key must exist before the settings panel, which
// takes both, and the next button before the praise and share button that hang from it.
void buildUi(eng::Engine& engine, LevelBuild& built) {
  dressPackageDialogs();  // the rate prompt of the completion
  StageChainController& c = built.controller;
  SceneObject& canvas = kit::screenCanvas(engine);
  SceneObject& hud = engine.create("Hud", &canvas);

  kit::uiImage(engine, "BarFrame", hud, kBarPosition, kBarSize,
               uiPicture("bar-frame", [] { return art::progressFrame(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y)); }));
  // The fill is 16 pixels smaller than the frame both ways, 684 by 38, and has the same centre, so
  // 8 pixels of frame show on each side. Its picture is drawn at the same reduced size.
  SceneObject& bar = kit::uiImage(engine, "_filingBar", hud, kBarPosition, {kBarSize.x - 16, kBarSize.y - 16},
                                  uiPicture("bar-fill", [] {
                                    return art::progressFill(static_cast<int>(kBarSize.x) - 16, static_cast<int>(kBarSize.y) - 16);
                                  }));
  auto& fill = *bar.get<eng::Image>();
  fill.fillMethod = eng::Image::Fill::Horizontal;
  // An empty bar at the start; the controller gets the object through _filingBar.
  fill.fillAmount = 0;
  c._filingBar = bar.ref();

  // Two and a half spacings to the left of the bar's centre put six stars evenly around it: the
  // first at -70 - 215 = -285, the last at -285 + 430 = 145.
  const float firstStar = kBarPosition.x - kStarSpacing * 2.5f;
  for (int i = 0; i < 6; ++i) {
    const Vec2 at{firstStar + kStarSpacing * static_cast<float>(i), kStarRowY};
    // The empty slot is 84 pixels wide against a spacing of 86, so neighbouring slots stay 2
    // pixels apart.
    kit::uiImage(engine, "StarSlot" + std::to_string(i + 1), hud, at, {kStarSize * 1.5f, kStarSize * 1.5f},
                 uiPicture("star-empty", [] { return art::star(false, 96); }));
    SceneObject& star = kit::uiImage(engine, "Star" + std::to_string(i + 1), hud, at, {kStarSize, kStarSize},
                                     uiPicture("star-full", [] { return art::star(true, 96); }));
    // The full star lies over its slot at zero width and height, so only the empty one is seen
    // until the star is scaled up.
    star.localScale = {0, 0, 1};
    c.Stars[static_cast<std::size_t>(i)] = star.ref();
  }

  auto gear = uiPicture("icon-gear", [] { return art::icon(art::Icon::Gear, 96); });
  SceneObject& settings = kit::uiButton(engine, "SettingBtn", hud, kSettingsPosition, {124, 124},
                                        buttonLook("button-round-blue", 0x3E8EDE, 124, 124, "", gear));
  c.SettingBtn = settings.get<eng::Button>()->ref<eng::Button>();
  BackKey& back = addBackKey(engine);
  SettingPopup& pause = settingsPanel(engine, *c.SettingBtn, &back);
  // The back key's fallback is to open the settings panel. The offer's three cards are added as
  // panels of their own further down.
  back.otherwise = [popup = pause.ref<SettingPopup>()] { popup.call(&SettingPopup::settingPanelOpen); };

  // The button actions run long after this function and the LevelBuild in buildLevel are gone, so
  // each keeps its own copy of this reference and captures nothing from built.
  const eng::Ref<LevelController> controller = built.controller.ref<LevelController>();
  auto skipIcon = uiPicture("icon-skip", [] { return art::icon(art::Icon::Skip, 96); });
  // This button only calls WatchVideo; the answer YES on the question card has a call of its own,
  // WatchVideo_yes.
  SceneObject& skip = kit::uiButton(engine, "SkipLevel", hud, kSkipPosition, {190, 92},
                                    buttonLook("button-skip", 0xF08A24, 190, 92, "SKIP", skipIcon),
                                    [controller] { controller.call(&LevelController::WatchVideo); });
  c.SkipLevel = skip.ref();

  // Completion: a card of praise and the big next button, below the carpet.
  const CompletionPlaces places = completionPlaces(static_cast<float>(built.values.carpetHeightPx));
  auto nextIcon = uiPicture("icon-next", [] { return art::icon(art::Icon::Next, 96); });
  SceneObject& next = kit::uiButton(engine, "NextBtn", canvas, places.next, kNextSize,
                                    buttonLook("button-next", 0x3CB371, static_cast<int>(kNextSize.x),
                                               static_cast<int>(kNextSize.y), "NEXT", nextIcon),
                                    [controller] { controller.call(&LevelController::NextFunction); });
  // The scale sits on the next button and so also shrinks its children, the praise and the share
  // button. Their sizes are therefore given unscaled.
  next.localScale = {places.scale, places.scale, 1};
  // The places are screen pixels, but a child's position is multiplied by its parent's scale, so
  // the offset is divided by it first. At scale 1 the praise is at -234 and the next button at
  // 220, an offset of -454. At scale 0.5 they are at -117 and 110, and -227 divided by 0.5 gives
  // -454 again.
  SceneObject& praise = kit::uiImage(engine, "Praise", next, (places.praise - places.next) * (1 / places.scale), kPraiseSize,
                                     uiPicture("praise-card", [] {
                                       return art::panel(static_cast<int>(kPraiseSize.x), static_cast<int>(kPraiseSize.y));
                                     }));
  // The praise is decoration and takes no taps itself.
  praise.get<eng::Image>()->raycastTarget = false;
  kit::uiText(engine, "PraiseText", praise, {0, 0}, {kPraiseSize.x - 2 * kPraisePadding, kPraiseSize.y - kPraisePadding},
              "Sparkling clean!", 50, {0.42f, 0.22f, 0.12f, 1});
  // The share button rides with the next button; its note comes up just above the band.
  ShareNote& note = shareNote(engine, canvas, {0, places.next.y + kNextSize.y * places.scale / 2 + 80}, 980);
  // The carpet is worked out now, while the scene is built, and the action keeps the result, so it
  // needs neither the row nor built later. The offset is divided by the scale for the same reason
  // as the praise's.
  shareButton(engine, next, (places.share - places.next) * (1 / places.scale), kShareSize,
              [carpet = cleanedCarpetOf(built.row)] { return carpet; }, note);
  // Hiding the next button hides the praise and the share button with it, so the controller needs
  // only NextBtn to bring up all three. The share note hangs from the canvas and is not covered by
  // this.
  next.setActive(false);
  c.NextBtn = next.ref();

  // The skip offer: question, no connection, reward granted.
  SceneObject& ask = popup(engine, canvas, "PermissionForAd", "Skip this level?", "Watch a short video\nto skip ahead.", "Skip");
  kit::uiButton(engine, "YesBtn", ask, {-190, -220}, {320, 120}, buttonLook("button-yes", 0x3CB371, 320, 120, "YES"),
                [controller] { controller.call(&LevelController::WatchVideo_yes); });
  // The NO button is also given to the back key as this card's way out, so both lead to
  // WatchVideo_No. The two cards below do the same with their OK buttons.
  back.addPanel(ask, *kit::uiButton(engine, "NoBtn", ask, {190, -220}, {320, 120}, buttonLook("button-no", 0xE0574F, 320, 120, "NO"),
                                     [controller] { controller.call(&LevelController::WatchVideo_No); })
                          .get<eng::Button>());
  c.PermissionForAd = ask.ref();
  SceneObject& offline = popup(engine, canvas, "CheckInternet", VideoNotice::kOfflineTitle, VideoNotice::kOfflineMessage);
  addVideoNotice(offline);
  back.addPanel(offline, *kit::uiButton(engine, "OkBtn", offline, {0, -220}, {320, 120}, buttonLook("button-ok", 0x3E8EDE, 320, 120, "OK"),
                                         [controller] { controller.call(&LevelController::Ok_CheckInternet); })
                              .get<eng::Button>());
  c.CheckInternet = offline.ref();
  SceneObject& rewarded = popup(engine, canvas, "youAreRewarded", "Level skipped!", "Thanks for watching.\nOn to the next carpet.");
  back.addPanel(rewarded, *kit::uiButton(engine, "OkBtn", rewarded, {0, -220}, {320, 120}, buttonLook("button-ok", 0x3E8EDE, 320, 120, "OK"),
                                          [controller] { controller.call(&LevelController::ok_RewardedPannel); })
                               .get<eng::Button>());
  c.youAreRewarded = rewarded.ref();
}

// Builds one level from its row. The camera comes first because the controller's field is taken
// from it, then the controller, because each later step gets it through LevelBuild and fills in
// its fields.
void buildLevel(eng::Engine& engine, const LevelRow& row) {
  const GameSounds& sounds = gameSounds();
  kit::mainCamera(engine, kCameraPosition, kCameraSize, kFloorShade);
  kit::eventSystem(engine);
  kit::adsNetwork(engine);
  addSoundManager(engine, sounds);

  SceneObject& controllerObject = engine.create("GameController");
  StageChainController& controller = controllerObject.add<StageChainController>(row);
  controller.mainCamera = engine.mainCamera()->ref<eng::Camera>();
  // Bundles what the building steps share. It is a local, gone when this function returns, so
  // nothing that runs later may keep a reference to it.
  LevelBuild built{engine, row, row.scene, sounds, controller};

  buildRoom(engine);
  level_kit::buildTools(built);
  level_kit::buildCarpet(built);
  // Only levels of the Dustbin chain get broken pieces.
  if (built.chainIs(Chain::Dustbin)) level_kit::buildBrokenPieces(built);
  buildThread(engine, built);
  buildEffects(engine, built);
  buildUi(engine, built);
  // Has to stay last, since the fields are set by the steps above. An unset field is logged and
  // the scene is kept.
  for (const std::string& field : unsetFields(controller))
    engine.log.error("level " + std::to_string(row.level) + ": field " + field + " unset");
}

// A generated row is checked as the hand-made ones are at start, when its scene is built.
void buildGeneratedLevel(eng::Engine& engine, int level) {
  // The level must be one that levelRow has a row for. Gaps in that row are only logged and the
  // level is built all the same, whereas registerLevelScene leaves such a level out.
  const LevelRow& row = *levelRow(level);
  for (const std::string& gap : levelGaps(row)) engine.log.error(gap);
  buildLevel(engine, row);
}

}  // namespace

// Returns false and registers nothing if the row has any gap; each gap is logged first.
bool registerLevelScene(const LevelRow& row, eng::Log& log) {
  const std::vector<std::string> gaps = levelGaps(row);
  for (const std::string& gap : gaps) log.error(gap + "; the level is left out");
  if (!gaps.empty()) return false;
  // The builder keeps the number and looks the row up again when the scene is opened, so it does
  // not rely on the caller's row lasting.
  const int level = row.level;
  eng::SceneRegistry::add(scenes::levelScene(level), [level](eng::Engine& engine) { buildLevel(engine, *levelRow(level)); });
  return true;
}

// Faults in the numbering are logged and stop nothing. The result of each registration is ignored
// on purpose of the loop: a level left out does not keep the following ones from being registered.
void registerLevelScenes() {
  eng::Log log;  // the game's start, before any engine: gaps go to stderr
  for (const std::string& gap : numberingGaps(levelRoster())) log.error(gap);
  for (const LevelRow& row : levelRoster()) registerLevelScene(row, log);
  registerGeneratedLevelScenes();
}

// Endless levels are not registered one by one: a single family entry turns a scene name into a
// builder on request.
void registerGeneratedLevelScenes() {
  setCarpetShapes(generatedCarpetShape);
  const std::string described =
      scenes::levelScene(firstEndlessLevel()) + " ... " + scenes::levelScene(kLastEndlessLevel) + " (endless carpets)";
  eng::SceneRegistry::addFamily(described, [](const std::string& name) -> eng::SceneBuilder {
    // The level is read back out of the scene's name. A number outside the endless range gives an
    // empty builder, which tells the registry that the name is not of this family.
    const int level = levelOfScene(name);
    if (!isEndlessLevel(level)) return {};
    return [level](eng::Engine& engine) { buildGeneratedLevel(engine, level); };
  });
  // The carpet of the local date, as the calendar sees it (--today sets it).
  eng::SceneRegistry::add(scenes::DailyCarpet, [](eng::Engine& engine) {
    // The date is read each time the scene is built, not at registration, so a game left running
    // past midnight gets the new day's carpet. Its digits serve directly as the level number.
    const int day = dateDigits(eng::RewardCalendar::of(engine).today());
    // Set before the build, so that code running during it already finds today's level recorded.
    setPlayedDailyLevel(day);
    buildGeneratedLevel(engine, day);
  });
}

}  // namespace loom
