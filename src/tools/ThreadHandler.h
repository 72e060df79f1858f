#pragma once
// On a tool the player presses: moves every thread's line into the "Drag_Layer" sorting layer
// so that it draws over the carpet with the held tool. Nothing sets it back.
#include "platform/engine.h"

namespace loom {

class ThreadHandler : public eng::Component {
 public:
  void onPointerDown() override;
};

}  // namespace loom
