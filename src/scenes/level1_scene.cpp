// The scene "CarpetCleaningScene": level 1. A friendly striped carpet on a wooden floor, strewn
// with waste and dust and a ketchup stain; the vacuum, brush, spray gun, wiper and air blower
// come in from the right one after another; the progress bar with its stars runs along the top.
#include "art/carpet.h"
#include "art/dirt.h"
#include "art/particles.h"
#include "art/room.h"
#include "art/tools.h"
#include "art/ui.h"
#include "canvas/TavrinMasking.h"
#include "canvas/terynaam.h"
#include "core/SoundManager.h"
#include "core/scene_names.h"
#include "level/GeneralCarpetScript.h"
#include "platform/render/idle_motion.h"
#include "scenes/level1_values.h"
#include "scenes/game_sounds.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "scenes/stage_cheer.h"
#include "scenes/thread_end_follower.h"
#include "tools/AirBlurCollision.h"
#include "tools/AttacherObjects.h"
#include "tools/DustCollision.h"
#include "tools/SoundingWorkinfg.h"
#include "tools/ThreadHandler.h"
#include "tools/ThreadRenderer.h"
#include "tools/ThreadSag.h"
#include "tools/VacumeCollision.h"
#include "tools/WaterSaprayCollision.h"

namespace loom {

namespace {

using namespace level1;
using eng::Color;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;
using kit::Sorting;

// Builds level 1 as one tree of scene objects and hands the controller a reference to each part it
// has to work with, so the stage logic finds everything through its own fields. buildScene runs
// one builder after another, and Built carries the results that a later builder needs from an
// earlier one. The order matters: the dirt canvases follow the brush and the wiper, and the hose
// needs the points on the corded tools, so the tools are built before both. Parts that belong to
// later stages start inactive, fully transparent or off screen.
constexpr Color kFloorShade{0.16f, 0.1f, 0.07f, 1};
constexpr float kToolPixelsPerUnit = 100;
constexpr int kThreadPoints = 8;
constexpr float kThreadLength = 9;  // world units of hose between the anchor and the tool

// Everything the builder hands over to the level controller and the tools.
struct Built {
  // Set in buildScene before the tool, carpet, effect and UI builders run, because they
  // dereference it without a check.
  GeneralCarpetScript* controller = nullptr;
  SceneObject* canvas = nullptr;
  // Null until buildTools has run. buildCarpet then makes the dust canvas follow it, and the same
  // holds for the wiper and the wet canvas.
  SceneObject* brush = nullptr;
  SceneObject* wiper = nullptr;
  // Filled in the order the corded tools are built: vacuum head, spray gun, air blower.
  std::vector<eng::Ref<SceneObject>> hosePoints;
};

// Each different drawing has its own key, and a key is used twice only for the same drawing. The
// scale turns pixels into world units: at 100, a picture 260 pixels wide covers 2.6 units.
eng::SpritePtr picture(const std::string& key, const std::function<art::Image()>& draw,
                       float pixelsPerUnit = kToolPixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}) {
  return kit::sprite(key, draw, pixelsPerUnit, pivot);
}

// A ring that pulses around the vacuum head until the first stage ends: "pick me up".
art::Image hintRing() {
  // Centre 130 plus radius 112 plus the full stroke of 14 gives 256, so the outer ring stays
  // inside the 260 pixel square and is not cut off at the edge.
  art::Image img(260, 260);
  art::strokeCircle(img, 130, 130, 112, 14, art::hex(0xFFFFFF, 0.9f));
  art::strokeCircle(img, 130, 130, 96, 5, art::hex(0xFFE27A, 0.8f));
  return img;
}

// Used for the brush, gun, wiper and blower. The vacuum does without it, because its hint ring
// pulses instead.
void addIdleBob(SceneObject& tool) {
  auto& motion = tool.add<eng::IdleMotion>();
  motion.kind = eng::IdleMotion::Kind::Bob;
  motion.amplitude = 0.07f;
  motion.period = 1.6f;
}

// A tool's sound object: inactive until its stage; while active, the working sound plays
// whenever the tool is moved under the finger.
SceneObject& motionSound(eng::Engine& engine, const char* name, SceneObject& tool, eng::ClipPtr clip, float volume) {
  // Made a child of the tool, so the sound belongs to that tool's part of the tree and goes
  // wherever the tool goes.
  SceneObject& o = engine.create(name, &tool);
  auto& source = kit::audioSource(o, std::move(clip), true, volume);
  // The motion check and the audio source sit on the same object, so one setActive call on it
  // governs both.
  o.add<SoundingWorkinfg>().check = source.ref<eng::AudioSource>();
  o.setActive(false);
  return o;
}

void buildRoom(eng::Engine& engine) {
  // Centred on the camera's x and y but at depth 0. The picture is 1960 pixels high, 19.6 units at
  // this scale, which covers the 19.4 units the camera sees with 0.1 to spare at the top and
  // bottom.
  SceneObject& floor = kit::spriteObject(engine, "Floor", nullptr, {kCameraPosition.x, kCameraPosition.y, 0},
                                         picture("floor", [] { return art::floor(1100, 1960); }, 100),
                                         {"Background", 0});
  floor.localScale = {1.0f, 1.0f, 1};
}

// Needs built.brush and built.wiper, so buildTools must have run. Within the "Default" layer the
// sorting orders stack the surfaces: carpet 0, ketchup 2, water film 3, wet layer 4, dust 5, waste
// 6, clean look 7. Something new on the carpet has to fit into that sequence.
void buildCarpet(eng::Engine& engine, Built& built) {
  GeneralCarpetScript& c = *built.controller;
  // The carpet, its shadow, the dirt and the waste all hang below this root, so moving or scaling
  // it carries them along and their positions are relative to the carpet centre.
  SceneObject& carpets = engine.create("AllCarpets");
  carpets.localPosition = kCarpetCentre;
  // The carpet starts at a fifth of its size: 860 pixels at 105 per unit are about 8.2 units,
  // shown here as about 1.6.
  carpets.localScale = kCarpetStartScale;
  c.AllCarpets = carpets.ref();

  // The shadow is 40 pixels wider than the carpet, about 0.19 units on each side. The offset of
  // 0.1 right and 0.2 down then lets more of it show at the right and bottom.
  SceneObject& shadow = kit::spriteObject(engine, "CarpetShadow", &carpets, kShadowOffset,
                                          picture("carpet-shadow", [] { return art::carpetShadow(kShadowWidthPx, kShadowHeightPx); },
                                                  kCarpetPixelsPerUnit),
                                          {"Background", 1});
  shadow.get<eng::SpriteRenderer>()->color = {1, 1, 1, kShadowOpacity};
  kit::spriteObject(engine, "Carpet", &carpets, {},
                    picture("carpet-1", [] { return art::carpet(1, kCarpetWidthPx, kCarpetHeightPx); },
                            kCarpetPixelsPerUnit),
                    {"Default", 0});

  SceneObject& ketchup = kit::spriteObject(engine, "Ketchup", &carpets, {kKetchupPlace.x, kKetchupPlace.y, 0},
                                           picture("ketchup", [] { return art::ketchupStain(240); }, kCarpetPixelsPerUnit),
                                           {"Default", 2});
  // Disabled to begin with, because the stain is not to be touched while it still lies under the
  // dust, before the spray stage.
  kit::spriteCollider(ketchup, true, 0.8f).setEnabled(false);
  // The stain fades by what the water film gains, so starting at the film's goal it is gone
  // exactly when the spray stage ends.
  ketchup.get<eng::SpriteRenderer>()->color = {1, 1, 1, kKetchupStartAlpha};
  c.Ketchup = ketchup.ref();

  // Spray stage: the water film's own opacity is the progress, so it is the "water" surface.
  SceneObject& water = kit::spriteObject(engine, "WaterLayer", &carpets, {},
                                         picture("water-film", [] { return art::waterFilm(kLayerWidthPx, kLayerHeightPx); },
                                                 kCarpetPixelsPerUnit),
                                         {"Default", 3});
  water.tag = "water";
  // Alpha 0 is the empty end of the progress. At 0.2 per second of contact the film needs 4.5
  // seconds to reach 0.9, and a higher starting value would shorten the stage.
  water.get<eng::SpriteRenderer>()->color = {1, 1, 1, 0};
  kit::spriteCollider(water, true);
  water.setActive(false);
  c.WaterLayer = water.ref();

  // Makes a dirt layer that is wiped away in pixels where a tool passes. The followed tool is
  // dereferenced at once, so it must already exist.
  auto canvasLayer = [&](const char* name, eng::TexturePtr tex, int order, SceneObject* follow, int radius,
                         float complete) -> SceneObject& {
    // The mesh is 860 by 1160 pixels at 105 per unit, about 8.2 by 11 units. That is 80 pixels
    // shorter than the carpet picture, which leaves the fringe rows uncovered.
    SceneObject& layer = kit::meshLayer(engine, name, &carpets, {}, {kLayerWidth, kLayerHeight}, std::move(tex),
                                        {"Default", order});
    auto& canvas = layer.add<TavrinMasking>();
    canvas.IsRemove = true;
    canvas.Complete = complete;
    // The radius counts in layer pixels, not world units: the dust brush's 88 pixels are about
    // 0.84 units on the carpet. Changing the layer's resolution changes how wide a stroke looks.
    canvas.brushSize = radius;
    // Fully transparent paint together with IsRemove makes each stroke clear the layer instead of
    // adding colour to it.
    canvas.paintColor = {0, 0, 0, 0};
    canvas.isFollowObject = true;
    // The strokes are placed by the tool object, so the dirt goes where the tool is seen to be.
    canvas.objectToFollow = follow->ref();
    layer.add<terynaam>();
    return layer;
  };
  // Follows the wiper and lies directly above the water film. It is switched off below until its
  // stage, since the carpet is not wet at the start.
  SceneObject& wet = canvasLayer("MaskingWater",
                                 kit::toTexture(kit::cachedImage("wet-layer", [] {
                                   return art::wetLayer(kLayerWidthPx, kLayerHeightPx);
                                 })),
                                 4, built.wiper, kWiperBrushRadiusPx, kWetComplete);
  wet.setActive(false);
  c.MaskingWater = wet.ref();
  // Follows the brush. Unlike the wet layer it stays active, because the dust is part of the
  // carpet's first look.
  SceneObject& dust = canvasLayer("MaskingDust",
                                  kit::toTexture(kit::cachedImage("dust-layer", [] {
                                    return art::dustLayer(kLayerWidthPx, kLayerHeightPx, 1);
                                  })),
                                  5, built.brush, kDustBrushRadiusPx, kDustComplete);
  c.MaskingDust = dust.ref();

  SceneObject& wastes = engine.create("Wastes", &carpets);
  // Needs one entry for each place in kWastePlaces, seven in both, because the loop counter
  // indexes it directly. Extend the two together.
  const art::WasteKind kinds[] = {art::WasteKind::PaperBall, art::WasteKind::Leaf,    art::WasteKind::Crumbs,
                                  art::WasteKind::Wrapper,   art::WasteKind::Shard,   art::WasteKind::PaperBall,
                                  art::WasteKind::Leaf};
  int i = 0;
  for (Vec2 place : kWastePlaces) {
    const art::WasteKind kind = kinds[i];
    // The seed runs from 1 to 7, so two pieces of one kind are drawn from different seeds: the
    // paper balls at indexes 0 and 5 use seeds 1 and 6. Kind and seed are copied into the drawing
    // function, which therefore does not depend on the loop counter.
    const std::uint32_t seed = static_cast<std::uint32_t>(i + 1);
    // Object names count from 1 and picture keys from 0, so "Waste1" shows the picture "waste-0".
    SceneObject& piece = kit::spriteObject(
        engine, "Waste" + std::to_string(i + 1), &wastes, {place.x, place.y, 0},
        picture("waste-" + std::to_string(i), [kind, seed] { return art::waste(kind, seed, 120); }, kWastePixelsPerUnit),
        {"Default", 6});
    piece.tag = "Waste";
    // Gives each piece a fixed tilt between -30 and 29 degrees that looks random but is the same
    // on each build. Index 0 gives -30, index 1 gives 47 - 30 = 17, and index 2 gives 94 % 60 - 30
    // = 4.
    piece.localEuler = {0, 0, static_cast<float>((i * 47) % 60 - 30)};
    kit::spriteCollider(piece, true, 0.7f);
    ++i;
  }

  // The clean look, brightened in by the blower.
  SceneObject& clean = kit::spriteObject(engine, "CleanCarpet", &carpets, {},
                                         picture("clean-glow", [] { return art::cleanGlow(kLayerWidthPx, kLayerHeightPx); },
                                                 kCarpetPixelsPerUnit),
                                         {"Default", 7});
  clean.tag = "clean";
  // This opacity is the blower's progress: from 0 to 0.99 at 0.2 per second of contact takes about
  // five seconds.
  clean.get<eng::SpriteRenderer>()->color = {1, 1, 1, 0};
  kit::spriteCollider(clean, true);
  clean.setActive(false);
  c.CleanCarpet = clean.ref();
}

// The point is a child of the tool, so the end of the hose stays on the same spot of the tool
// while it is dragged. The offset is in the tool's local units.
SceneObject& hosePoint(eng::Engine& engine, SceneObject& tool, Vec3 local, Built& built) {
  SceneObject& point = engine.create("HosePoint", &tool);
  point.localPosition = local;
  built.hosePoints.push_back(point.ref());
  return point;
}

void buildTools(eng::Engine& engine, Built& built, const GameSounds& sounds) {
  GeneralCarpetScript& c = *built.controller;
  SceneObject& rack = engine.create("Tools");
  // With the rack at the origin, the tools' local positions are also their world positions.
  rack.localPosition = kToolRack;
  // Bodies are drawn at order 2, parts in front of them at 3, and the hose, the hint ring and the
  // airflow behind them at 1.
  const Sorting tools{"Tools", 2};

  // Vacuum: the body slides in and stays at the right; the head on its hose is dragged.
  SceneObject& vacuum = kit::spriteObject(engine, "VacumeMachine", &rack, kToolWaiting,
                                          picture("vacuum-body", [] { return art::vacuumBody(false, 250); }), tools);
  c.VacumeMachine = vacuum.ref();
  // Made by hand instead of through motionSound, because the vacuum's sound has no motion check:
  // whether the head is moving makes no difference to it.
  SceneObject& vacuumSound = engine.create("VacumeSound", &vacuum);
  kit::audioSource(vacuumSound, sounds.vacuum, true, 0.55f, true);
  vacuumSound.setActive(false);
  c.VacumeSound = vacuumSound.ref();
  // As a child of the body the head slides in with it. While waiting it sits at x 9.6 - 1.9 = 7.7.
  SceneObject& head = kit::spriteObject(engine, "CollisionObj", &vacuum, kVacuumHeadOffset,
                                        picture("vacuum-head", [] { return art::vacuumHead(false, 260); }),
                                        {"Tools", 3});
  kit::spriteCollider(head, false, 0.8f);
  head.add<VacumeCollision>();
  head.add<ThreadHandler>();
  c.VacumeMoveObj = head.ref();
  hosePoint(engine, head, {0.35f, 0.7f, 0}, built);
  // Placed at the head's offset but attached to the body, so the ring keeps marking the starting
  // place when the head is dragged away.
  SceneObject& hint = kit::spriteObject(engine, "StartPoint", &vacuum, kVacuumHeadOffset,
                                        picture("hint-ring", hintRing), {"Tools", 1});
  auto& pulse = hint.add<eng::IdleMotion>();
  pulse.kind = eng::IdleMotion::Kind::Pulse;
  pulse.amplitude = 0.12f;
  pulse.period = 0.9f;
  c.StartPoint = hint.ref();

  // Brush: its dust puffs travel with it.
  SceneObject& brush = kit::spriteObject(engine, "DustBrush", &rack, kToolWaiting,
                                         picture("brush", [] { return art::brush(false, 200); }), tools);
  addIdleBob(brush);
  brush.add<DustCollision>().Speed = kDustBrushSpeed;
  c.Brush = brush.ref();
  built.brush = &brush;
  c.BrushSound = motionSound(engine, "BrushSound", brush, sounds.brush, 0.8f).ref();
  c.DustParticle = kit::particleObject(engine, "DustParticle", &brush, {0, -0.2f, 0},
                                       kit::particles::dustPuffs(picture("dust-puff", [] { return art::dustPuff(96); }, 100)))
                       .ref<eng::ParticleSystem>();

  // Spray gun: children 3 and 4 are its resting and spraying looks; the gun's own sprite is
  // the invisible grip that the drag and the collider use.
  SceneObject& gun = kit::spriteObject(engine, "Nozzle", &rack, kToolWaiting,
                                       picture("spray-grip", [] {
                                         // Draws the same gun at the same size as the visible
                                         // looks and then fades it to nothing, so the grip covers
                                         // the same area as the gun the player sees.
                                         art::Image look = art::sprayGun(false, 230);
                                         art::fade(look, 0);
                                         return look;
                                       }),
                                       tools);
  addIdleBob(gun);
  gun.add<WaterSaprayCollision>().Speed = kSpraySpeed;
  gun.add<ThreadHandler>();
  // Creation order sets the child numbers: ShowerSound is 0, WaterParticle 1, HosePoint 2, and the
  // two looks 3 and 4. A new child has to go after the looks, or the numbers shift.
  c.ShowerSound = motionSound(engine, "ShowerSound", gun, sounds.spray, 0.7f).ref();
  c.WaterParticle = kit::particleObject(engine, "WaterParticle", &gun, {-0.95f, 0.35f, 0},
                                        kit::particles::waterJet(picture("droplet", [] { return art::droplet(32); }, 100)))
                        .ref<eng::ParticleSystem>();
  hosePoint(engine, gun, {0.25f, -0.8f, 0}, built);
  kit::spriteObject(engine, "RestingLook", &gun, {}, picture("spray-gun", [] { return art::sprayGun(false, 230); }),
                    {"Tools", 3});
  // Lies at the same place and order as the resting look, so just one of the two should be active
  // at a time.
  kit::spriteObject(engine, "SprayingLook", &gun, {},
                    picture("spray-gun-on", [] { return art::sprayGun(true, 230); }), {"Tools", 3})
      .setActive(false);
  gun.setActive(false);
  c.Watersapray = gun.ref();

  // Wiper.
  SceneObject& wiper = kit::spriteObject(engine, "Wiper", &rack, kToolWaiting,
                                         picture("wiper", [] { return art::wiper(false, 260); }), tools);
  addIdleBob(wiper);
  c.Wiper = wiper.ref();
  built.wiper = &wiper;
  c.WiperSound = motionSound(engine, "WiperSound", wiper, sounds.wiper, 0.8f).ref();

  // Air blower: children 1 and 2 are the airflow it shows once it is picked up.
  SceneObject& blower = kit::spriteObject(engine, "Blur", &rack, kToolWaiting,
                                          picture("air-blower", [] { return art::airBlower(false, 230); }), tools);
  addIdleBob(blower);
  blower.add<AirBlurCollision>().Speed = kBlowerSpeed;
  blower.add<ThreadHandler>();
  // Must be the blower's first child, number 0, so that the two airflow pictures become 1 and 2.
  // The hose point is added after them for the same reason.
  c.AirBlurSound = motionSound(engine, "AirBlurSound", blower, sounds.blower, 0.7f).ref();
  auto airflow = picture("airflow", [] { return art::airflow(320, 180); });
  kit::spriteObject(engine, "Airflow1", &blower, {-1.7f, 0.25f, 0}, airflow, {"Tools", 1}).setActive(false);
  // Reuses the first airflow picture at three quarters of its size and further out, so the stream
  // seems to thin with distance.
  SceneObject& flow2 = kit::spriteObject(engine, "Airflow2", &blower, {-2.3f, -0.25f, 0}, airflow, {"Tools", 1});
  flow2.localScale = {0.75f, 0.75f, 1};
  flow2.setActive(false);
  hosePoint(engine, blower, {0.5f, -0.6f, 0}, built);
  blower.setActive(false);
  c.AirBlur = blower.ref();
}

// The hose of the corded tools: a line through a short chain of points.
eng::SceneObject& buildThreadTemplate(eng::Engine& engine) {
  // Handed to the attacher as a factory, not called while the scene is built; a hose comes into
  // being when the attacher asks for one.
  SceneObject& thread = engine.create("Thread");
  thread.tag = "Thread";
  auto& line = thread.add<eng::LineRenderer>();
  line.sortingLayer = "Tools";
  line.sortingOrder = 1;
  auto& renderer = thread.add<ThreadRenderer>();
  thread.add<ThreadSag>().length = kThreadLength;
  // All points start at the fixed end, so a new hose has no extent until its points are moved. The
  // list keeps them in creation order, which is their order along the hose.
  for (int i = 0; i < kThreadPoints; ++i) {
    SceneObject& point = engine.create("Point" + std::to_string(i), &thread);
    point.localPosition = kThreadStart;
    renderer.arrayOfThreadPoints.push_back(point.ref());
  }
  return thread;
}

void buildThread(eng::Engine& engine, Built& built) {
  SceneObject& start = engine.create("ThreadStart");
  start.localPosition = kThreadStart;
  SceneObject& end = engine.create("ThreadEnd");
  end.localPosition = kThreadStart;
  // Takes the list as it stands here, so a hose point added later in the build would not be
  // followed.
  end.add<ThreadEndFollower>().hosePoints = built.hosePoints;
  SceneObject& attacherObject = engine.create("ThreadAttacher");
  auto& attacher = attacherObject.add<AttacherObjects>();
  attacher.startingStaticPoint = start.ref();
  attacher.endingMovingPoint = end.ref();
  attacher.ThreadPrefab = {"Thread", buildThreadTemplate};
  attacher.threadColor = {0.2f, 0.24f, 0.3f, 1};
  attacher.threadWidth = 0.16f;
}

void buildEffects(eng::Engine& engine, Built& built) {
  GeneralCarpetScript& c = *built.controller;
  // Has no parent, so the burst plays at the carpet's centre without shrinking or growing with the
  // carpet root.
  c.winPartice = kit::particleObject(engine, "winPartice", nullptr, kCarpetCentre,
                                     kit::particles::stageDoneBurst(picture("star-particle", [] { return art::starParticle(64); })))
                     .ref<eng::ParticleSystem>();
  // Sits on the burst's own object and uses the reference stored just above, so these two
  // statements must keep their order.
  c.winPartice->object().add<StageCheer>();
  // Starts half a unit above the visible area: 10.4 + 9.7 + 0.5 = 20.6, while the top edge of the
  // view is at 20.1.
  c.TaskComplete = kit::particleObject(engine, "TaskComplete", nullptr,
                                       {kCameraPosition.x, kCameraPosition.y + kCameraSize + 0.5f, 0},
                                       kit::particles::confetti(picture("confetti", [] { return art::confetti(0); })))
                       .ref<eng::ParticleSystem>();
}

eng::SpritePtr uiPicture(const std::string& key, const std::function<art::Image()>& draw) {
  return kit::sprite(key, draw, 100);
}

kit::ButtonLook buttonLook(const std::string& key, std::uint32_t colour, int w, int h, std::string label,
                           eng::SpritePtr icon = {}) {
  kit::ButtonLook look;
  // Colour and size are captured by value, so the drawing function does not depend on this call's
  // parameters. The label is not part of the face, so buttons with different texts can share one
  // key if colour and size agree.
  look.face = uiPicture(key, [=] { return art::button(colour, w, h); });
  look.icon = std::move(icon);
  look.label = std::move(label);
  // The text scales with the button: a height of 150 gives size 60, and 120 gives 48.
  look.fontSize = h * 0.4f;
  return look;
}

// A hidden card over a dimmed screen; while shown, its "POPUP" tag holds the tools still.
SceneObject& popup(eng::Engine& engine, SceneObject& canvas, const char* name, const char* title, const char* message) {
  // The full-screen dim image is the root of the popup and the card, texts and buttons hang below
  // it, so switching this one object shows or hides them together. Callers add their buttons to
  // the returned root.
  SceneObject& dim = kit::uiImage(engine, name, canvas, {0, 0}, {eng::kScreenWidth, eng::kScreenHeight},
                                  uiPicture("dim", art::dimPixel));
  dim.tag = "POPUP";
  kit::uiImage(engine, "Card", dim, {0, 0}, {840, 760}, uiPicture("panel", [] { return art::panel(840, 760); }));
  kit::uiText(engine, "Title", dim, {0, 260}, {760, 110}, title, 64, {0.42f, 0.22f, 0.12f, 1});
  kit::uiText(engine, "Message", dim, {0, 80}, {740, 220}, message, 44, {0.35f, 0.25f, 0.2f, 1});
  dim.setActive(false);
  return dim;
}

void buildUi(eng::Engine& engine, Built& built) {
  GeneralCarpetScript& c = *built.controller;
  SceneObject& canvas = kit::screenCanvas(engine);
  SceneObject& hud = engine.create("Hud", &canvas);

  kit::uiImage(engine, "BarFrame", hud, kBarPosition, kBarSize,
               uiPicture("bar-frame", [] { return art::progressFrame(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y)); }));
  // 16 pixels smaller than the frame in both directions, which leaves a border of 8 pixels on each
  // side: 684 by 38 inside 700 by 54.
  SceneObject& bar = kit::uiImage(engine, "_filingBar", hud, kBarPosition, {kBarSize.x - 16, kBarSize.y - 16},
                                  uiPicture("bar-fill", [] {
                                    return art::progressFill(static_cast<int>(kBarSize.x) - 16, static_cast<int>(kBarSize.y) - 16);
                                  }));
  auto& fill = *bar.get<eng::Image>();
  // Progress is shown by uncovering the picture from one side through fillAmount, so the bar's
  // size and rounded art are not stretched.
  fill.fillMethod = eng::Image::Fill::Horizontal;
  fill.fillAmount = 0;
  c._filingBar = bar.ref();

  // Centres six stars on the bar. They span five gaps, so the first lies 2.5 gaps to the left: -70
  // - 215 = -285, and the last ends up at 145.
  const float firstStar = kBarPosition.x - kStarSpacing * 2.5f;
  for (int i = 0; i < 6; ++i) {
    const Vec2 at{firstStar + kStarSpacing * static_cast<float>(i), kStarRowY};
    // The empty slot is 84 pixels wide at a spacing of 86, so neighbouring slots stay 2 pixels
    // apart.
    kit::uiImage(engine, "StarSlot" + std::to_string(i + 1), hud, at, {kStarSize * 1.5f, kStarSize * 1.5f},
                 uiPicture("star-empty", [] { return art::star(false, 96); }));
    SceneObject& star = kit::uiImage(engine, "Star" + std::to_string(i + 1), hud, at, {kStarSize, kStarSize},
                                     uiPicture("star-full", [] { return art::star(true, 96); }));
    // The full star is active but scaled to nothing, so only the empty slot shows until the scale
    // is raised.
    star.localScale = {0, 0, 1};
    c.Stars[static_cast<std::size_t>(i)] = star.ref();
  }

  auto gear = uiPicture("icon-gear", [] { return art::icon(art::Icon::Gear, 96); });
  SceneObject& settings = kit::uiButton(engine, "SettingBtn", hud, kSettingsPosition, {124, 124},
                                        buttonLook("button-round-blue", 0x3E8EDE, 124, 124, "", gear));
  // No callback is passed for this button; the controller gets the Button component itself. The
  // other buttons call a controller method directly.
  c.SettingBtn = settings.get<eng::Button>()->ref<eng::Button>();

  // The callbacks capture this pointer by value. Capturing built by reference would leave them
  // with a dead local, since it ends with buildScene and the buttons are pressed later.
  GeneralCarpetScript* controller = built.controller;
  auto skipIcon = uiPicture("icon-skip", [] { return art::icon(art::Icon::Skip, 96); });
  SceneObject& skip = kit::uiButton(engine, "SkipLevel", hud, kSkipPosition, {190, 92},
                                    buttonLook("button-skip", 0xF08A24, 190, 92, "SKIP", skipIcon),
                                    [controller] { controller->WatchVideo(); });
  c.SkipLevel = skip.ref();

  // Completion: a ribbon of praise and the big next button.
  auto nextIcon = uiPicture("icon-next", [] { return art::icon(art::Icon::Next, 96); });
  SceneObject& next = kit::uiButton(engine, "NextBtn", canvas, kNextPosition, {460, 150},
                                    buttonLook("button-next", 0x3CB371, 460, 150, "NEXT", nextIcon),
                                    [controller] { controller->NextFunction(); });
  // A child of the next button, so the praise appears and disappears with it.
  SceneObject& praise = kit::uiImage(engine, "Praise", next, {0, 190}, {720, 150},
                                     uiPicture("praise-card", [] { return art::panel(720, 150); }));
  // The praise card is decoration and should not take taps.
  praise.get<eng::Image>()->raycastTarget = false;
  kit::uiText(engine, "PraiseText", praise, {0, 0}, {680, 130}, "Sparkling clean!", 66, {0.42f, 0.22f, 0.12f, 1});
  next.setActive(false);
  c.NextBtn = next.ref();

  // The skip offer: question, no connection, reward granted.
  SceneObject& ask = popup(engine, canvas, "PermissionForAd", "Skip this level?", "Watch a short video\nto skip ahead.");
  // The two answers are 320 wide and centred 190 to either side, which leaves a gap of 60 between
  // them and keeps both within the 840 wide card.
  kit::uiButton(engine, "YesBtn", ask, {-190, -220}, {320, 120}, buttonLook("button-yes", 0x3CB371, 320, 120, "YES"),
                [controller] { controller->WatchVideo_yes(); });
  kit::uiButton(engine, "NoBtn", ask, {190, -220}, {320, 120}, buttonLook("button-no", 0xE0574F, 320, 120, "NO"),
                [controller] { controller->WatchVideo_No(); });
  c.PermissionForAd = ask.ref();
  SceneObject& offline = popup(engine, canvas, "CheckInternet", "No connection", "Please check your internet\nconnection and try again.");
  kit::uiButton(engine, "OkBtn", offline, {0, -220}, {320, 120}, buttonLook("button-ok", 0x3E8EDE, 320, 120, "OK"),
                [controller] { controller->Ok_CheckInternet(); });
  c.CheckInternet = offline.ref();
  SceneObject& rewarded = popup(engine, canvas, "youAreRewarded", "Level skipped!", "Thanks for watching.\nOn to the next carpet.");
  // Shares its face with the OK button of the connection popup, but leads to a different
  // controller method.
  kit::uiButton(engine, "OkBtn", rewarded, {0, -220}, {320, 120}, buttonLook("button-ok", 0x3E8EDE, 320, 120, "OK"),
                [controller] { controller->ok_RewardedPannel(); });
  c.youAreRewarded = rewarded.ref();
}

void buildSoundManager(eng::Engine& engine, const GameSounds& sounds) {
  SceneObject& o = engine.create("SoundManager");
  auto& manager = o.add<SoundManager>();
  // Each channel is a source on its own child object and starts without a clip. With separate
  // channels an effect does not have to take over a running loop, and two loops can sound
  // together.
  auto channel = [&](const char* name, bool loop) {
    SceneObject& ch = engine.create(name, &o);
    return kit::audioSource(ch, nullptr, loop).ref<eng::AudioSource>();
  };
  manager.effectSource = channel("Effects", false);
  manager.loopSource = channel("Loop", true);
  manager.OtherloopSource = channel("OtherLoop", true);
  // Several events share one clip: the click serves normal buttons, scene changes and taps, and
  // further down the brush uses the same sound in both directions. Each field can be given its own
  // clip without touching the others.
  manager.NormalButtonSound = sounds.click;
  manager.PlayButtonSound = sounds.playClick;
  manager.SceneChangerTap = sounds.click;
  manager.TapSound = sounds.click;
  manager.hitPSEffect = sounds.stageDone;
  manager.ParticleSoundAftertask = sounds.stageDone;
  manager.LevelCompleteSound = sounds.levelComplete;
  manager.arrayOfCheerUps = sounds.cheers;
  manager.VacumeSound = sounds.vacuum;
  manager.BrushSoundForward = sounds.brush;
  manager.BrushSoundReverse = sounds.brush;
  manager.ViperSound = sounds.wiper;
  manager.WaterShoewerSound = sounds.spray;
  manager.AirBlurSound = sounds.blower;
  manager.SoapMachineSound = sounds.soapMachine;
}

void buildScene(eng::Engine& engine) {
  const GameSounds& sounds = gameSounds();
  // Must come before the controller is set up, which asks the engine for its main camera a few
  // lines below. The floor shade fills whatever the floor picture leaves uncovered.
  kit::mainCamera(engine, kCameraPosition, kCameraSize, kFloorShade);
  kit::eventSystem(engine);
  buildSoundManager(engine, sounds);

  // Exists only during the build. What has to last is stored as references in the controller and
  // the components.
  Built built;
  SceneObject& controllerObject = engine.create("GameController");
  built.controller = &controllerObject.add<GeneralCarpetScript>();
  built.controller->mainCamera = engine.mainCamera()->ref<eng::Camera>();

  buildRoom(engine);
  buildTools(engine, built, sounds);
  buildCarpet(engine, built);
  buildThread(engine, built);
  buildEffects(engine, built);
  buildUi(engine, built);
}

}  // namespace

// Only enters the builder under the scene's name; the objects are created when that scene is
// built.
void registerLevel1Scene() { eng::SceneRegistry::add(scenes::levelScene(1), buildScene); }

}  // namespace loom
