#pragma once
// Lays the middle points of a thread's chain on a gentle bow between its two ends, the way a
// hose lies on the floor: the closer the ends, the more slack and the wider the bow.
#include <vector>

#include "platform/engine.h"

namespace loom {

class ThreadBow : public eng::Component {
 public:
  // The chain, first = fixed end, last = far end; the middle points are placed.
  std::vector<eng::Ref<eng::SceneObject>> points;
  // Length of the hose in world units, and the share of the slack that bows out sideways.
  float length = 9;
  float bowShare = 0.22f;

  void onUpdate() override;
};

}  // namespace loom
