/*
 * Each late update copies the x and y of a started drag's OrgPos to the marker, keeping its own z.
 */
#include "tools/drag_home_marker.h"

#include "tools/DragObjects.h"

namespace loom {

void DragHomeMarker::onLateUpdate() {
  eng::SceneObject* dragged = part.get();
  if (!dragged) return;
  if (const DragObjects* drag = dragged->get<DragObjects>(); drag && drag->started())
    object().setPosition({drag->OrgPos.x, drag->OrgPos.y, object().position().z});
}

}  // namespace loom
