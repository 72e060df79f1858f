#include "scenes/thread_end_follower.h"

#include "tools/AttacherObjects.h"
#include "tools/ThreadRenderer.h"

namespace loom {

eng::SceneObject* ThreadEndFollower::liveHosePoint() const {
  for (auto it = hosePoints.rbegin(); it != hosePoints.rend(); ++it)
    if (eng::SceneObject* point = it->get(); point && point->activeInHierarchy()) return point;
  return nullptr;
}

void ThreadEndFollower::onUpdate() {
  if (eng::SceneObject* point = liveHosePoint()) object().setPosition(point->position());
}

// After this frame's steps, so that a tool removed in them takes its cord along in the same frame.
void ThreadEndFollower::onLateUpdate() {
  const bool held = liveHosePoint() != nullptr;
  const AttacherObjects* attacher = AttacherObjects::instance(engine()).get();
  const ThreadRenderer* newest = attacher ? attacher->threadUsing.get() : nullptr;
  for (eng::SceneObject* thread : engine().findAllWithTag("Thread"))
    if (auto* line = thread->get<eng::LineRenderer>()) line->setEnabled(held && thread->get<ThreadRenderer>() == newest);
}

}  // namespace loom
