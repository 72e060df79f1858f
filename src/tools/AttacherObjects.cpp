#include "tools/AttacherObjects.h"

#include "core/game_session.h"
#include "tools/ThreadRenderer.h"

namespace loom {

namespace {
struct AnchorPlace {
  int lineDraw;
  eng::Vec3 position;
};
// Where the fixed end goes for each LineDraw value; any other value leaves it in place.
constexpr AnchorPlace kAnchorPlaces[] = {
    {0, {3.5f, 4, 0}},
    {1, {3.5f, 3.5f, 0}},
    {2, {3.5f, 3.5f, 0}},
};
}  // namespace

void AttacherObjects::onStart() { instance(engine()) = ref<AttacherObjects>(); }

void AttacherObjects::NewMethod() {
  Stop = true;
  if (!ThreadPrefab) return;
  eng::SceneObject& thread = engine().instantiate(ThreadPrefab);
  thread.setActive(true);
  ThreadRenderer* renderer = thread.getInChildren<ThreadRenderer>();
  threadUsing = renderer ? renderer->ref<ThreadRenderer>() : eng::Ref<ThreadRenderer>{};

  if (auto* line = thread.getInChildren<eng::LineRenderer>()) {
    if (threadMaterial) line->material = threadMaterial;
    line->startColor = line->endColor = threadColor.withAlpha(1);
    line->startWidth = line->endWidth = threadWidth;
  }

  eng::SceneObject* anchor = startingStaticPoint.get();
  if (anchor)
    for (const AnchorPlace& place : kAnchorPlaces)
      if (place.lineDraw == game(engine()).manager.LineDraw) anchor->setPosition(place.position);

  if (!renderer || renderer->arrayOfThreadPoints.empty()) return;
  if (anchor)
    if (eng::SceneObject* first = renderer->arrayOfThreadPoints.front().get()) first->setPosition(anchor->position());
  endPoint = renderer->arrayOfThreadPoints.back();
}

// After the drag, the tweens and the return motion of this frame, so the far end sits on the
// tool where it is drawn.
void AttacherObjects::onLateUpdate() {
  if (!Stop) return;
  eng::SceneObject* end = endPoint.get();
  eng::SceneObject* tool = endingMovingPoint.get();
  if (end && tool) end->setPosition(tool->position());
}

}  // namespace loom
