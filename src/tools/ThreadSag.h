#pragma once
// Holds a thread's middle points together: lays them on a hanging curve between the chain's
// two ends, so that a cord or hose sags when its ends come closer and stretches as they part.
// Put it on the thread template next to its ThreadRenderer, which asks it for the layout just
// before drawing.
//
// A cord is never pulled taut: beyond its length it gives a little (`slack`), so a long reach
// still shows a gentle curve. Once its far end has left the main camera's view (a tool sliding
// out), the whole cord goes along with it, as a plug pulled from its socket, and leaves the
// screen with the tool; it is back at its socket when the far end returns.
#include <optional>
#include <vector>

#include "platform/engine.h"

namespace loom {

class ThreadSag : public eng::Component {
 public:
  // Length of the thread at rest, in world units.
  float length = 8;
  // The least length as a share of the distance between the ends.
  float slack = 1.05f;

  // Places every point but the last; the first where it was fixed, or carried along with the
  // far end while that is out of view.
  void layOut(const std::vector<eng::Ref<eng::SceneObject>>& chain);
  // Depth of the sag at the middle for ends `span` apart.
  float sagFor(float span) const;

 private:
  bool outOfView(eng::Vec3 world) const;
  std::optional<eng::Vec3> fixedEnd_;  // where the first point was on the first lay-out
  std::optional<eng::Vec3> farEndLeftAt_;  // where the far end left the view
};

}  // namespace loom
