#pragma once
// Keeps a marker (the ring that says "pick me up") on the home of a draggable part: the place
// the part glides back to when let go. Until the part is draggable the marker keeps its own
// place; from then on it sits on the home the drag took, which is where the part was when it
// became draggable, even if what carries the part is still sliding in.
#include "platform/engine.h"

namespace loom {

class DragHomeMarker : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> part;

  void onLateUpdate() override;
};

}  // namespace loom
