/*
 * Moves a tool with the pointer and eases it home afterwards. The press stores the grip offset
 * that each drag event adds to the pointer's point; the release sets check, which lets onUpdate
 * glide the tool towards OrgPos. Press and release both go through setHeldLook, which switches the
 * sorting order and collider and then applies the effect chosen by the tool's kind. onStart has to
 * run first, because it records the home position and the resting sorting order that a release
 * goes back to.
 */
#include "tools/DragObjects.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "platform/render/idle_motion.h"
#include "tools/SoundingWorkinfg.h"
#include "tools/spray_gun.h"
#include "tools/tool_kinds.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

namespace {

constexpr int kBubbleChild = 3;
constexpr int kAirflowChildren[] = {1, 2};
constexpr int kBlowerParticleChild = 3;
constexpr float kSlowLoopVolume = 0.5f;
constexpr float kSlowLoopPitch = 0.5f;
constexpr float kReturnRate = 10;  // share of the way home per second, before clamping

void setAnimation(eng::SceneObject& tool, bool on) {
  if (auto* motion = tool.get<eng::IdleMotion>()) motion->setEnabled(on);
}

// Bubbles and child 3 of the brush head and the soap machine, on their levels.
void setBubbles(eng::SceneObject& tool, bool (*onLevel)(int), bool on) {
  const int level = tools::playedLevel(tool.engine());
  // The level test covers both the particles and the child, so on other levels neither is touched.
  if (!onLevel(level)) return;
  if (LevelContent* controller = levelContent(tool.engine(), level))
    on ? tools::play(controller->BubbleParticle) : tools::stop(controller->BubbleParticle);
  tools::setChildActive(tool, kBubbleChild, on);
}

void setDust(eng::Engine& engine, bool (*onLevel)(int), bool on) {
  const int level = tools::playedLevel(engine);
  if (!onLevel(level)) return;
  if (LevelContent* controller = levelContent(engine, level))
    on ? tools::play(controller->DustParticle) : tools::stop(controller->DustParticle);
}

// The blower shows its airflow on press and release alike; it never hides it again.
void showAirflow(eng::SceneObject& blower) {
  if (tool_levels::blowerParticles(tools::playedLevel(blower.engine()))) {
    if (eng::SceneObject* child = blower.child(kBlowerParticleChild))
      if (auto* particles = child->get<eng::ParticleSystem>()) particles->play();
    return;
  }
  // setHeldLook may have switched the idle motion back on just before this call on a release, so
  // the blower ends up with it off either way.
  setAnimation(blower, false);
  for (int index : kAirflowChildren) tools::setChildActive(blower, index, true);
}

void stopLoop(eng::Engine& engine) {
  if (SoundManager* sound = SoundManager::instance(engine).get()) sound->StopLoop();
}
void stopOtherLoop(eng::Engine& engine) {
  if (SoundManager* sound = SoundManager::instance(engine).get()) sound->StopOtherLoop();
}

void releaseLoop(eng::Engine& engine, ReleaseLoop release) {
  switch (release) {
    case ReleaseLoop::Stop: stopLoop(engine); break;
    case ReleaseLoop::StopOther: stopOtherLoop(engine); break;
    case ReleaseLoop::Slow:
      if (SoundManager* sound = SoundManager::instance(engine).get())
        if (eng::AudioSource* loop = sound->loopSource.get()) {
          loop->setVolume(kSlowLoopVolume);
          loop->setPitch(kSlowLoopPitch);
        }
      break;
    case ReleaseLoop::Keep: break;
  }
}

}  // namespace

void DragObjects::onStart() {
  instance(engine()) = ref<DragObjects>();
  mainCheck = false;
  if (auto* sprite = object().get<eng::SpriteRenderer>()) orgOrder = sprite->sortingOrder;
  OrgPosition();
}

// Takes whatever position the object has at the call, so calling it mid-drag would make that point
// the target of the glide.
void DragObjects::OrgPosition() { OrgPos = object().position(); }

// The tags are looked up again on each call, so a popup that opens mid-drag holds the tool from
// the next drag event on.
bool DragObjects::blocked() const {
  return engine().findWithTag("POPUP") || engine().findWithTag("Skip") || mainCheck;
}

// Empty when there is no main camera; the press and the drag then leave the tool as it is.
std::optional<eng::Vec3> DragObjects::pointerWorld() const {
  const eng::Camera* camera = engine().mainCamera();
  if (!camera) return std::nullopt;
  const eng::Vec2 screen = engine().input.pointerPosition();
  return camera->screenToWorld({screen.x, screen.y, 0});
}

void DragObjects::onPointerDown() {
  if (blocked()) return;
  const auto point = pointerWorld();
  if (!point) return;
  // Taken from where the tool rests: the press stops its idle bob, and the tool is held still
  // under the finger rather than frozen mid-bob, which the motion check would hear as a move.
  offset = eng::positionWithoutIdleMotion(object()) - *point;
  // Cancels a glide still under way; otherwise onUpdate would pull the tool home against the
  // finger.
  check = false;
  setHeldLook(true);
}

void DragObjects::onPointerDrag() {
  // Set ahead of the blocked test, so it reports the drag itself even while the tool may not move.
  DownBool = true;
  if (blocked()) return;
  // A tool resting at (2, 1) and pressed at (1.5, 1) has the offset (0.5, 0), so a pointer at (3,
  // 2) puts it at (3.5, 2).
  if (const auto point = pointerWorld()) object().setPosition(*point + offset);
}

void DragObjects::onPointerUp() {
  if (SoundingWorkinfg* sounding = SoundingWorkinfg::instance(engine()).get())
    if (sounding->check) sounding->check->stop();
  // The loops are stopped before the blocked test; after it, a popup opened mid-drag would leave
  // them running when the finger lifts.
  stopLoop(engine());
  stopOtherLoop(engine());
  DownBool = false;
  if (blocked()) return;
  check = true;
  setHeldLook(false);
}

void DragObjects::onUpdate() {
  // check starts false, so a tool that has not been released yet is not pulled. Nothing in this
  // class clears it on arrival, so the pull towards home goes on until the next press or while the
  // lock is off.
  if (mainCheck || !check) return;
  // A 0.02 s frame covers 0.02 x 10 = 0.2 of the distance left: from 4 units away the tool moves
  // 0.8, then 0.64, slowing as it nears home. The clamp keeps a frame longer than 0.1 s from
  // overshooting.
  const float t = std::clamp(engine().clock.deltaTime() * kReturnRate, 0.0f, 1.0f);
  const eng::Vec3 p = object().position();
  object().setPosition(p + (OrgPos - p) * t);
}

void DragObjects::setHeldLook(bool held) {
  eng::SceneObject& tool = object();
  if (auto* sprite = tool.get<eng::SpriteRenderer>()) sprite->sortingOrder = held ? targetOrder : orgOrder;
  if (auto* collider = tool.get<eng::BoxCollider2D>()) collider->isTrigger = held;

  // Looked up after the sprite and collider are switched, so a tool of no known kind still gets
  // those two changes.
  const ToolKind* kind = toolKindOf(tool);
  if (!kind) return;
  const HeldLook& look = kind->held;
  if (look.idleStops) setAnimation(tool, !held);
  switch (look.effect) {
    case HeldEffect::Bubbles: setBubbles(tool, look.effectOn, held); break;
    case HeldEffect::Dust: setDust(engine(), look.effectOn, held); break;
    case HeldEffect::Jet: held ? tools::sprayJetOn(tool) : tools::sprayJetOff(tool); break;
    case HeldEffect::Airflow: showAirflow(tool); break;
    case HeldEffect::None: break;
  }
  if (!held) releaseLoop(engine(), look.release);
}

}  // namespace loom
