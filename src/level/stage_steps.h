#pragma once
// The vocabulary in which a level's stage chain is written down. Every level controller runs the
// same interpreter (StageChainController) over its level's script: for each operation a list of
// steps, where the steps of a tween's `then` run when that tween completes. The levels differ only
// in their scripts, which the chain builders make from the level roster.
#include <array>
#include <string>
#include <vector>

#include "level/LevelController.h"
#include "core/operations.h"
#include "platform/math.h"
#include "platform/tween/easing.h"

namespace loom {

using ObjectField = LevelController::ObjectRef LevelController::*;
using ParticleField = LevelController::ParticleRef LevelController::*;

enum class StepKind {
  Show,           // object on: sound objects, layers, tools waiting off screen
  Hide,           // object off
  Delete,         // object removed from the scene
  EnableCollider, // the object's 2D collider switched on
  HideWaste,      // every object of AllWastedObj off
  AddDrag,        // DragObjects added, lock untouched (the first tool of a level)
  MakeDraggable,  // DragObjects and a box collider added, then drag lock off
  MakeDraggableOnce,  // as MakeDraggable, unless the object already has DragObjects
  Retire,         // drag lock on (value 1) or left (0), then box collider and DragObjects removed
  StopLoop,       // SoundManager's first loop channel emptied
  StopOtherLoop,  // SoundManager's second loop channel emptied
  Slide,          // local move to `to` in `seconds` with `ease`; `then` on arrival
  Scale,          // scale to `to` in `seconds` with `ease`; `then` at the end
  Play,           // particle effect
  WorkBar,        // progress bar operation `value` (1..5)
  LineDraw,       // GameManager.LineDraw := value
  CreateThread,   // AttacherObjects.NewMethod()
  RemoveThread,   // "Thread(Clone)" deleted, attacher's Stop := false
  DeleteThread,   // "Thread(Clone)" deleted, Stop left as it is
  ClearStop,      // attacher's Stop := false
  After,          // operation `operation` after `seconds`
  Banner,         // AdsNetwork.ShowBanner()
  Complete,       // the completion step
};

struct Step {
  StepKind kind;
  ObjectField object = nullptr;
  ParticleField particle = nullptr;
  eng::Vec3 to;
  float seconds = 0;
  eng::Ease ease = eng::kDefaultEase;
  int value = 0;
  Operation operation = Operation::Start;
  std::vector<Step> then;
  friend bool operator==(const Step&, const Step&) = default;
};
using Steps = std::vector<Step>;

// One level: what each operation does. The keys it records and its grid are in its roster row.
struct LevelScript {
  int level = 0;
  std::array<Steps, kOperationCount> operations;
  const Steps& steps(Operation op) const { return operations[static_cast<int>(op)]; }
};

// Builders that make scripts read like the stage lists they encode.
namespace steps {
inline Step show(ObjectField o) { return {StepKind::Show, o}; }
inline Step hide(ObjectField o) { return {StepKind::Hide, o}; }
inline Step remove(ObjectField o) { return {StepKind::Delete, o}; }
inline Step enableCollider(ObjectField o) { return {StepKind::EnableCollider, o}; }
inline Step hideWaste() { return {StepKind::HideWaste}; }
inline Step addDrag(ObjectField o) { return {StepKind::AddDrag, o}; }
inline Step makeDraggable(ObjectField o) { return {StepKind::MakeDraggable, o}; }
inline Step makeDraggableOnce(ObjectField o) { return {StepKind::MakeDraggableOnce, o}; }
inline Step retire(ObjectField o, bool lock = true) { return {StepKind::Retire, o, nullptr, {}, 0, eng::kDefaultEase, lock ? 1 : 0}; }
inline Step stopLoop() { return {StepKind::StopLoop}; }
inline Step stopOtherLoop() { return {StepKind::StopOtherLoop}; }
inline Step slide(ObjectField o, eng::Vec3 to, float seconds, eng::Ease ease, Steps then = {}) {
  return {StepKind::Slide, o, nullptr, to, seconds, ease, 0, Operation::Start, std::move(then)};
}
inline Step scale(ObjectField o, eng::Vec3 to, float seconds, eng::Ease ease, Steps then = {}) {
  return {StepKind::Scale, o, nullptr, to, seconds, ease, 0, Operation::Start, std::move(then)};
}
inline Step play(ParticleField p) { return {StepKind::Play, nullptr, p}; }
inline Step workBar(int n) { return {StepKind::WorkBar, nullptr, nullptr, {}, 0, eng::kDefaultEase, n}; }
inline Step lineDraw(int v) { return {StepKind::LineDraw, nullptr, nullptr, {}, 0, eng::kDefaultEase, v}; }
inline Step createThread() { return {StepKind::CreateThread}; }
inline Step removeThread() { return {StepKind::RemoveThread}; }
inline Step deleteThread() { return {StepKind::DeleteThread}; }
inline Step clearStop() { return {StepKind::ClearStop}; }
inline Step after(float seconds, Operation op) {
  return {StepKind::After, nullptr, nullptr, {}, seconds, eng::kDefaultEase, 0, op};
}
inline Step banner() { return {StepKind::Banner}; }
inline Step complete() { return {StepKind::Complete}; }
}  // namespace steps

}  // namespace loom
