#include "tools/SoundingWorkinfg.h"

#include "platform/render/idle_motion.h"
#include "tools/DragObjects.h"
#include "tools/spray_gun.h"
#include "tools/tool_kinds.h"

namespace loom {

namespace {
constexpr float kCheckSeconds = 0.1f;
// Positions closer than 1e-5 count as equal.
constexpr float kMovedSquaredDistance = 1e-10f;

// The spray gun's jet runs only while the gun moves under the finger.
bool jetFollowsMotion(const eng::SceneObject& o) {
  const ToolKind* kind = toolKindOf(o);
  return kind && kind->held.effect == HeldEffect::Jet;
}

bool toolHeld(eng::Engine& engine) {
  const DragObjects* drag = DragObjects::instance(engine).get();
  return drag && drag->DownBool;
}
}  // namespace

void SoundingWorkinfg::onStart() { instance(engine()) = ref<SoundingWorkinfg>(); }

void SoundingWorkinfg::onUpdate() { startRoutine(CheckMoving()); }

eng::Routine SoundingWorkinfg::CheckMoving() {
  // The idle bob is the tool's own motion, not the player's.
  const eng::Vec3 start = eng::positionWithoutIdleMotion(object());
  co_await eng::Wait{kCheckSeconds};
  const bool moved = (eng::positionWithoutIdleMotion(object()) - start).sqrMagnitude() >= kMovedSquaredDistance;
  if (moved && toolHeld(engine())) startSound();
  else silence();
}

// The first check of a stretch of dragged motion toggles the sound; the rest leave it alone.
void SoundingWorkinfg::startSound() {
  if (Stop) return;
  if (jetFollowsMotion(object())) tools::sprayJetOn(object());
  if (eng::AudioSource* sound = check.get()) sound->isPlaying() ? sound->stop() : sound->play();
  Stop = true;
}

// At rest or let go.
void SoundingWorkinfg::silence() {
  Stop = false;
  if (check) check->stop();
  if (jetFollowsMotion(object())) tools::sprayJetOff(object());
}

}  // namespace loom
