/*
 * Sizes the line once at start, then copies the chain's positions into it late in each frame while
 * the thread is live.
 */
#include "tools/ThreadRenderer.h"

#include "tools/AttacherObjects.h"
#include "tools/ThreadSag.h"

namespace loom {

void ThreadRenderer::onStart() {
  eng::LineRenderer* line = object().get<eng::LineRenderer>();
  myThreadRenderer = line ? line->ref<eng::LineRenderer>() : eng::Ref<eng::LineRenderer>{};
  // Read once, so the chain must be filled before this runs and must not get shorter later: the
  // drawing loop indexes up to this count.
  length = static_cast<int>(arrayOfThreadPoints.size());
  if (line) line->setPositionCount(length);
}

void ThreadRenderer::onLateUpdate() {
  const AttacherObjects* attacher = AttacherObjects::instance(engine()).get();
  eng::LineRenderer* line = myThreadRenderer.get();
  if (!attacher || !attacher->Stop || !line) return;
  // Moves the points before they are copied, so the line shows this frame's curve.
  if (ThreadSag* sag = object().get<ThreadSag>()) sag->layOut(arrayOfThreadPoints);
  for (int i = 0; i < length; ++i)
    if (eng::SceneObject* point = arrayOfThreadPoints[static_cast<std::size_t>(i)].get())
      line->setPosition(i, point->position());
}

}  // namespace loom
