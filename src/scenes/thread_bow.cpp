/*
 * Places the middle points afresh in each update from the two ends alone, so nothing carries over
 * between frames.
 */
#include "scenes/thread_bow.h"

#include <algorithm>
#include <cmath>

namespace loom {

void ThreadBow::onUpdate() {
  if (points.size() < 3 || !points.front() || !points.back()) return;
  const eng::Vec3 a = points.front()->position(), b = points.back()->position();
  const eng::Vec3 d = b - a;
  const float span = d.length();
  // With length 9 and ends 5.4 apart, the slack is sqrt(81 - 29.16) = 7.2 and the bow 7.2 * 0.22 =
  // 1.584. Ends 9 or more apart give 0, a straight line.
  const float slack = std::sqrt(std::max(0.0f, length * length - span * span));
  const float bow = slack * bowShare;
  // Bow to the side away from the screen's right edge, where the tools rest.
  const eng::Vec3 side = span > 1e-4f ? eng::Vec3{d.y / span, -d.x / span, 0} : eng::Vec3{0, -1, 0};
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 1; i < last; ++i) {
    eng::SceneObject* p = points[i].get();
    if (!p) continue;
    const float t = static_cast<float>(i) / static_cast<float>(last);
    // The factor 4t(1 - t) is 0 at both ends and 1 halfway, where the full bow is reached.
    p->setPosition(a + d * t + side * (bow * 4 * t * (1 - t)));
  }
}

}  // namespace loom
