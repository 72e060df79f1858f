/*
 * Looks the threads up by tag at each press, so those created after the tool are included.
 */
#include "tools/ThreadHandler.h"

namespace loom {

void ThreadHandler::onPointerDown() {
  for (eng::SceneObject* thread : engine().findAllWithTag("Thread"))
    if (auto* line = thread->get<eng::LineRenderer>()) line->sortingLayer = "Drag_Layer";
}

}  // namespace loom
