#pragma once
// Turns the scene's renderers and UI into the backend's draw list.
#include "platform/backend/backend.h"

namespace eng {

class Engine;

// World renderers sorted by sorting layer, order and depth (farther first), then every
// screen canvas in its order, each in hierarchy order.
void buildDrawList(Engine& engine, DrawList& out);

}  // namespace eng
