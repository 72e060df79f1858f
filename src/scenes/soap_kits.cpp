// The two soap tools: the hand-held soap bottle that borrows the vacuum's objects (its holder is
// VacumeMachine, the bottle the player drags VacumeMoveObj), and the soap machine with its own
// draggable part. Each part's children: 0 its sound, 1 its hose point, 2 the bubbles, 3 the
// working look shown while it is held.
#include "art/tools.h"
#include "scenes/level_build.h"
#include "scenes/tool_rack.h"
#include "scenes/level_layout.h"
#include "tools/ThreadHandler.h"
#include "tools/tool_kinds.h"

namespace loom::level_kit {

namespace {

using eng::SceneObject;
using namespace layout;

// A holder that slides in and out with the part the player drags.
SceneObject& holder(LevelBuild& b, const char* name) {
  SceneObject& o = b.engine.create(name, b.rack);
  o.localPosition = kToolWaiting;
  return o;
}

SceneObject& soapPart(LevelBuild& b, SceneObject& body, const ToolKind& kind, const char* soundName, eng::SpritePtr idle,
                      eng::SpritePtr working) {
  SceneObject& part = kit::spriteObject(b.engine, kind.name, &body, {}, std::move(idle), {layout::kToolLayer, 3});
  addIdleBob(part);
  part.add<ThreadHandler>();
  motionSound(b, soundName, part, b.sounds.of(kind), 0.75f);
  hosePoint(b, part, {0.3f, -0.9f, 0});
  b.controller.BubbleParticle = bubbles(b, part).ref<eng::ParticleSystem>();
  kit::spriteObject(b.engine, "WorkingLook", &part, {}, std::move(working), {layout::kToolLayer, 4}).setActive(false);
  return part;
}

}  // namespace

SceneObject& buildSoapTool(LevelBuild& b) {
  LevelController& c = b.controller;
  SceneObject& body = holder(b, "VacumeMachine");
  c.VacumeMachine = body.ref();
  const bool throughVacuum = b.row.soapSoundsThroughVacuum;
  SceneObject& bottle = soapPart(b, body, tool_kinds::kSoapTool, throughVacuum ? "VacumeSound" : "SoapSound",
                                 picture("soap-bottle", [] { return art::soapBottle(false, 240); }),
                                 picture("soap-bottle-on", [] { return art::soapBottle(true, 240); }));
  (throughVacuum ? c.VacumeSound : c.SoapSound) = bottle.child(0)->ref();
  c.StartPoint = startPoint(b, body, {}, bottle).ref();
  return bottle;
}

SceneObject& buildSoapMachine(LevelBuild& b) {
  LevelController& c = b.controller;
  SceneObject& body = holder(b, "SoapMachine");
  c.SoapMachine = body.ref();
  SceneObject& machine = soapPart(b, body, tool_kinds::kSoapMachine, "SoapSound",
                                  picture("soap-machine", [] { return art::soapMachine(false, 300); }),
                                  picture("soap-machine-on", [] { return art::soapMachine(true, 300); }));
  c.SoapSound = machine.child(0)->ref();
  body.setActive(false);
  return machine;
}

}  // namespace loom::level_kit
