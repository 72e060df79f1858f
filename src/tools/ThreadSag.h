#pragma once
// Holds a thread's middle points together: lays them on a hanging curve between the chain's
// two ends, so that a cord or hose of a fixed length sags when its ends come closer and pulls
// straight as they part. Put it on the thread template next to its ThreadRenderer, which asks
// it for the layout just before drawing.
#include <vector>

#include "platform/engine.h"

namespace loom {

class ThreadSag : public eng::Component {
 public:
  // Length of the thread in world units.
  float length = 8;

  // Places every point but the first and the last.
  void layOut(const std::vector<eng::Ref<eng::SceneObject>>& chain) const;
  // Depth of the sag at the middle for ends `span` apart.
  float sagFor(float span) const;
};

}  // namespace loom
