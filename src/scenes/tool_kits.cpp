// The tool families every level draws from: the vacuum, the brush, the spray gun, the wiper and
// the air blower, and the helpers all tool kits share.
#include "art/image.h"
#include "art/particles.h"
#include "art/tools.h"
#include "platform/render/idle_motion.h"
#include "scenes/level_build.h"
#include "scenes/tool_rack.h"
#include "scenes/level_layout.h"
#include "tools/AirBlurCollision.h"
#include "tools/DustCollision.h"
#include "tools/NozelCollision.h"
#include "tools/NozelCollision3.h"
#include "tools/SoundingWorkinfg.h"
#include "tools/ThreadHandler.h"
#include "tools/VacumeCollision.h"
#include "tools/WaterSaprayCollision.h"
#include "tools/drag_home_marker.h"
#include "tools/tool_kinds.h"

namespace loom::level_kit {

namespace {

using eng::SceneObject;
using kit::Sorting;
using namespace layout;

constexpr Sorting kTools{kToolLayer, 2};
// The vacuum body, whose cord leaves from its top, draws below the threads.
constexpr Sorting kBelowThreads{kThreadLayer, 0};

eng::Vec3 socketPoint(art::PixelOffset socket) {
  return {socket.x / kToolPixelsPerUnit, socket.y / kToolPixelsPerUnit, 0};
}

// A ring that pulses around the part to pick up until the first stage ends: "pick me up".
art::Image hintRing() {
  art::Image img(260, 260);
  art::strokeCircle(img, 130, 130, 112, 14, art::hex(0xFFFFFF, 0.9f));
  art::strokeCircle(img, 130, 130, 96, 5, art::hex(0xFFE27A, 0.8f));
  return img;
}

}  // namespace

eng::SpritePtr picture(const std::string& key, const std::function<art::Image()>& draw, float pixelsPerUnit,
                       eng::Vec2 pivot) {
  return kit::sprite(key, draw, pixelsPerUnit, pivot);
}

SceneObject& toolObject(LevelBuild& b, std::string name, eng::SpritePtr sprite) {
  return kit::spriteObject(b.engine, std::move(name), b.rack, kToolWaiting, std::move(sprite), kTools);
}

void addIdleBob(SceneObject& tool) {
  auto& motion = tool.add<eng::IdleMotion>();
  motion.kind = eng::IdleMotion::Kind::Bob;
  motion.amplitude = 0.07f;
  motion.period = 1.6f;
}

// Inactive until its stage; while active, the working sound plays whenever the tool is moved.
SceneObject& motionSound(LevelBuild& b, const char* name, SceneObject& tool, eng::ClipPtr clip, float volume,
                         MotionCheck where) {
  SceneObject& o = b.engine.create(name, &tool);
  auto& source = kit::audioSource(o, std::move(clip), true, volume);
  (where == MotionCheck::OnTool ? tool : o).add<SoundingWorkinfg>().check = source.ref<eng::AudioSource>();
  o.setActive(false);
  return o;
}

SceneObject& hosePoint(LevelBuild& b, SceneObject& tool, eng::Vec3 local) {
  SceneObject& point = b.engine.create("HosePoint", &tool);
  point.localPosition = local;
  b.hosePoints.push_back(point.ref());
  return point;
}

SceneObject& startPoint(LevelBuild& b, SceneObject& tool, eng::Vec3 at, SceneObject& part) {
  SceneObject& hint = kit::spriteObject(b.engine, "StartPoint", &tool, at, picture("hint-ring", hintRing), {"Background", 3});
  hint.add<DragHomeMarker>().part = part.ref();
  auto& pulse = hint.add<eng::IdleMotion>();
  pulse.kind = eng::IdleMotion::Kind::Pulse;
  pulse.amplitude = 0.12f;
  pulse.period = 0.9f;
  return hint;
}

eng::ParticleSystem& bubbles(LevelBuild& b, SceneObject& tool) {
  return kit::particleObject(b.engine, "BubbleParticle", &tool, {0, 0.2f, 0},
                             kit::particles::bubbles(picture("bubble", [] { return art::bubble(48); })));
}

// The body slides in and stays at the right; the head on its hose is dragged.
SceneObject& buildVacuum(LevelBuild& b) {
  LevelController& c = b.controller;
  SceneObject& vacuum = toolObject(b, "VacumeMachine", picture("vacuum-body", [] { return art::vacuumBody(false, 250); }));
  vacuum.get<eng::SpriteRenderer>()->sortingLayer = kBelowThreads.layer;
  vacuum.get<eng::SpriteRenderer>()->sortingOrder = kBelowThreads.order;
  c.VacumeMachine = vacuum.ref();
  SceneObject& vacuumSound = b.engine.create("VacumeSound", &vacuum);
  kit::audioSource(vacuumSound, b.sounds.of(tool_kinds::kVacuum), true, 0.55f, true);
  vacuumSound.setActive(false);
  c.VacumeSound = vacuumSound.ref();
  SceneObject& head = kit::spriteObject(b.engine, tool_kinds::kVacuum.name, &vacuum, kVacuumHeadOffset,
                                        picture("vacuum-head", [] { return art::vacuumHead(false, 260); }),
                                        {kToolLayer, 3});
  kit::spriteCollider(head, false, 0.8f);
  head.add<VacumeCollision>();
  head.add<ThreadHandler>();
  hosePoint(b, head, socketPoint(art::vacuumHeadSocket(260)));
  c.StartPoint = startPoint(b, vacuum, kVacuumHeadOffset, head).ref();
  return head;
}

// The brush: its dust puffs travel with it.
SceneObject& buildBrush(LevelBuild& b) {
  LevelController& c = b.controller;
  SceneObject& brush = toolObject(b, tool_kinds::kDustBrush.name, picture("brush", [] { return art::brush(false, 200); }));
  addIdleBob(brush);
  brush.add<DustCollision>().Speed = b.values.dustBrushSpeed;
  c.BrushSound = motionSound(b, "BrushSound", brush, b.sounds.of(tool_kinds::kDustBrush), 0.8f).ref();
  c.DustParticle = kit::particleObject(b.engine, "DustParticle", &brush, {0, -0.2f, 0},
                                       kit::particles::dustPuffs(picture("dust-puff", [] { return art::dustPuff(96); })))
                       .ref<eng::ParticleSystem>();
  return brush;
}

// The spray gun: children 3 and 4 are its resting and spraying looks; the gun's own sprite is
// the invisible grip that the drag and the collider use. Its handler is the row's.
SceneObject& buildSpray(LevelBuild& b) {
  LevelController& c = b.controller;
  SceneObject& gun = toolObject(b, tool_kinds::kSprayGun.name, picture("spray-grip", [] {
                                  art::Image look = art::sprayGun(false, 230);
                                  art::fade(look, 0);
                                  return look;
                                }));
  addIdleBob(gun);
  switch (b.row.sprayHandler) {
    case SprayHandler::WaterSpray: gun.add<WaterSaprayCollision>().Speed = b.values.spraySpeed; break;
    case SprayHandler::Nozzle: gun.add<NozelCollision>().Speed = b.values.spraySpeed; break;
    case SprayHandler::OwnNozzle: gun.add<NozelCollision3>().Speed = b.values.spraySpeed; break;
  }
  gun.add<ThreadHandler>();
  // The gun carries the motion check itself, which then also tilts it and runs its jet only
  // while it moves under the finger.
  c.ShowerSound = motionSound(b, "ShowerSound", gun, b.sounds.of(tool_kinds::kSprayGun), 0.7f, MotionCheck::OnTool).ref();
  c.WaterParticle = kit::particleObject(b.engine, "WaterParticle", &gun, {-0.95f, 0.35f, 0},
                                        kit::particles::waterJet(picture("droplet", [] { return art::droplet(32); })))
                        .ref<eng::ParticleSystem>();
  hosePoint(b, gun, socketPoint(art::sprayGunSocket(230)));
  kit::spriteObject(b.engine, "RestingLook", &gun, {}, picture("spray-gun", [] { return art::sprayGun(false, 230); }),
                    {kToolLayer, 3});
  kit::spriteObject(b.engine, "SprayingLook", &gun, {},
                    picture("spray-gun-on", [] { return art::sprayGun(true, 230); }, kToolPixelsPerUnit,
                            {art::sprayGunPivotX(true), 0.5f}),
                    {kToolLayer, 3})
      .setActive(false);
  gun.setActive(false);
  return gun;
}

SceneObject& buildWiper(LevelBuild& b) {
  SceneObject& wiper = toolObject(b, tool_kinds::kWiper.name, picture("wiper", [] { return art::wiper(false, 260); }));
  addIdleBob(wiper);
  b.controller.WiperSound = motionSound(b, "WiperSound", wiper, b.sounds.of(tool_kinds::kWiper), 0.8f).ref();
  return wiper;
}

// The air blower: children 1 and 2 are the airflow it shows once it is picked up; child 3 is
// the particle system the scrap levels show instead.
SceneObject& buildBlower(LevelBuild& b) {
  LevelController& c = b.controller;
  SceneObject& blower = toolObject(b, tool_kinds::kBlower.name, picture("air-blower", [] { return art::airBlower(false, 230); }));
  addIdleBob(blower);
  blower.add<AirBlurCollision>().Speed = b.values.blowerSpeed;
  blower.add<ThreadHandler>();
  c.AirBlurSound = motionSound(b, "AirBlurSound", blower, b.sounds.of(tool_kinds::kBlower), 0.7f).ref();
  auto airflow = picture("airflow", [] { return art::airflow(320, 180); });
  kit::spriteObject(b.engine, "Airflow1", &blower, {-1.7f, 0.25f, 0}, airflow, {kToolLayer, 1}).setActive(false);
  SceneObject& flow2 = kit::spriteObject(b.engine, "Airflow2", &blower, {-2.3f, -0.25f, 0}, airflow, {kToolLayer, 1});
  flow2.localScale = {0.75f, 0.75f, 1};
  flow2.setActive(false);
  if (b.chainIs(Chain::Scrap)) {  // no cord: child 3 is the gust
    eng::ParticleSystem::Settings gust = kit::particles::dustPuffs(picture("dust-puff", [] { return art::dustPuff(96); }));
    gust.directionDegrees = 180, gust.spreadDegrees = 25, gust.speedMin = 3, gust.speedMax = 5;
    gust.startColor = {1, 1, 1, 0.6f};
    gust.endColor = {1, 1, 1, 0};
    kit::particleObject(b.engine, "AirGust", &blower, {-1.6f, 0, 0}, gust);
  } else {
    hosePoint(b, blower, socketPoint(art::airBlowerSocket(230)));
  }
  blower.setActive(false);
  return blower;
}

}  // namespace loom::level_kit
