/*
 * Plays a level's script: starting the level stores its keys and runs Start, and each operation
 * after that walks its list of steps. The steps of a list run one after another without waiting;
 * time passes only through slides and scales, which run their `then` list when they end, and
 * through After, which starts another operation later. Tools are made draggable and retired by
 * steps too, with one drag lock shared between them.
 */
#include "level/StageChainController.h"

#include "ads/AdsNetwork.h"
#include "core/game_session.h"
#include "core/SoundManager.h"
#include "core/level_roster.h"
#include "level/chain_builders.h"
#include "tools/AttacherObjects.h"
#include "tools/DragObjects.h"

namespace loom {

namespace {

constexpr const char* kThreadName = "Thread(Clone)";

void setDragLock(eng::Engine& engine, bool locked) {
  if (DragObjects* drag = DragObjects::instance(engine).get()) drag->mainCheck = locked;
}

// A box collider the size of the tool's sprite, as the tool is drawn.
void addFittedBoxCollider(eng::SceneObject& tool) {
  auto& box = tool.add<eng::BoxCollider2D>();
  if (auto* sprite = tool.get<eng::SpriteRenderer>(); sprite && sprite->sprite) {
    const eng::Sprite& s = *sprite->sprite;
    box.size = s.worldSize();
    // A sprite's pivot need not be its middle, so the box is shifted to cover the picture: with
    // pivot x 0 and width 4 the offset is 0.5 * 4 = 2, and with pivot x 0.5 it is 0.
    box.offset = {(0.5f - s.pivot.x) * box.size.x, (0.5f - s.pivot.y) * box.size.y};
  }
}

void deleteThread(eng::Engine& engine) {
  // Looks among inactive objects too, so that a hidden thread does not outlive its stage.
  if (eng::SceneObject* thread = engine.findIncludingInactive(kThreadName)) engine.destroy(*thread);
}

void clearThreadStop(eng::Engine& engine) {
  if (AttacherObjects* attacher = AttacherObjects::instance(engine).get()) attacher->Stop = false;
}

}  // namespace

// Keeps a pointer to `row`, which must therefore outlive the controller.
StageChainController::StageChainController(const LevelRow& row) : row_(&row), level_(row.level), script_(buildChain(row)) {}

void StageChainController::onStart() {
  game(engine()).manager.CarpetsSelection = level_;
  if (AdsNetwork* ads = AdsNetwork::instance(engine()).get()) {
    auto self = ref<LevelController>();
    ads->subscribeRewards(*this, [self] { self.call(&LevelController::RewardSuccessfull); },
                          [self] { self.call(&LevelController::RewardFailed); });
  }
  for (const std::string& key : row_->startKeys) engine().prefs.setInt(key, level_);
  run(Operation::Start);
}

void StageChainController::onUpdate() {
  LevelController::onUpdate();
  if (eng::Camera* camera = mainCamera.get(); camera && camera->orthographicSize != kCameraSize)
    camera->orthographicSize = kCameraSize;
}

void StageChainController::run(Operation op) {
  engine().trace.record("operation", {{"object", object().name}, {"name", operationName(op)}});
  run(script_.steps(op), op);
}

void StageChainController::run(const Steps& list, Operation op) {
  for (const Step& step : list) runStep(step, op);
}

void StageChainController::runStep(const Step& step, Operation op) {
  eng::Engine& e = engine();
  eng::SceneObject* target = step.object ? (this->*step.object).get() : nullptr;
  // An unset object drops the whole step, its `then` list included, so the stages that hang on it
  // do not follow.
  if (step.object && !target) {
    e.log.error(row_->controller + ": a step of " + operationName(op) + " names a scene object that is not set");
    return;
  }
  auto self = ref<StageChainController>();
  // Holds the step by reference into script_, so the script must stay unchanged while a slide or
  // scale runs; the controller is looked up first, and when it is gone the step is not touched.
  auto thenRun = [self, &step, op] {
    if (StageChainController* c = self.get()) c->run(step.then, op);
  };

  switch (step.kind) {
    case StepKind::Show: target->setActive(true); break;
    case StepKind::Hide: target->setActive(false); break;
    case StepKind::Delete: e.destroy(*target); break;
    case StepKind::EnableCollider:
      if (auto* box = target->get<eng::BoxCollider2D>()) box->setEnabled(true);
      break;
    case StepKind::HideWaste:
      for (const ObjectRef& waste : AllWastedObj)
        if (waste) waste->setActive(false);
      break;
    case StepKind::AddDrag: target->add<DragObjects>(); break;
    // Adds nothing when the tool already has DragObjects, which avoids a second one and a second
    // collider; otherwise it does all that MakeDraggable does.
    case StepKind::MakeDraggableOnce:
      if (target->get<DragObjects>()) break;
      [[fallthrough]];
    case StepKind::MakeDraggable:
      target->add<DragObjects>();
      addFittedBoxCollider(*target);
      setDragLock(e, false);
      break;
    case StepKind::Retire:
      // `value` says whether dragging is locked until the next tool is made draggable.
      if (step.value) setDragLock(e, true);
      target->remove<eng::BoxCollider2D>();
      target->remove<DragObjects>();
      break;
    case StepKind::StopLoop: SoundManager::instance(engine()).call(&SoundManager::StopLoop); break;
    case StepKind::StopOtherLoop: SoundManager::instance(engine()).call(&SoundManager::StopOtherLoop); break;
    case StepKind::Slide: e.tweens.moveLocal(*target, step.to, step.seconds).ease(step.ease).onComplete(thenRun); break;
    case StepKind::Scale: e.tweens.scale(*target, step.to, step.seconds).ease(step.ease).onComplete(thenRun); break;
    case StepKind::Play:
      if (eng::ParticleSystem* effect = (this->*step.particle).get()) effect->play();
      break;
    case StepKind::WorkBar: workBar(step.value); break;
    case StepKind::LineDraw: game(e).manager.LineDraw = step.value; break;
    case StepKind::CreateThread: AttacherObjects::instance(engine()).call(&AttacherObjects::NewMethod); break;
    case StepKind::RemoveThread:
      deleteThread(e);
      clearThreadStop(e);
      break;
    case StepKind::DeleteThread: deleteThread(e); break;
    case StepKind::ClearStop: clearThreadStop(e); break;
    case StepKind::After: {
      // Copied for the timed call, which runs after runStep has returned.
      const Operation next = step.operation;
      invoke(operationName(next), step.seconds, [this, next] { run(next); });
      break;
    }
    case StepKind::Banner: AdsNetwork::instance(engine()).call(&AdsNetwork::ShowBanner); break;
    case StepKind::Complete: complete(); break;
  }
}

}  // namespace loom
