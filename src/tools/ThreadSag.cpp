#include "tools/ThreadSag.h"

#include <cmath>

namespace loom {

// A parabola of depth h over a span d is about d + 8h^2 / (3d) long.
float ThreadSag::sagFor(float span) const {
  if (span <= 0 || length <= span) return span <= 0 ? length / 2 : 0;
  return std::sqrt(3 * span * (length - span) / 8);
}

void ThreadSag::layOut(const std::vector<eng::Ref<eng::SceneObject>>& chain) const {
  if (chain.size() < 3 || !chain.front() || !chain.back()) return;
  const eng::Vec3 a = chain.front()->position(), b = chain.back()->position();
  const float depth = sagFor((b - a).length());
  const std::size_t last = chain.size() - 1;
  for (std::size_t i = 1; i < last; ++i) {
    if (!chain[i]) continue;
    const float t = static_cast<float>(i) / static_cast<float>(last);
    chain[i]->setPosition(eng::lerp(a, b, t) + eng::Vec3{0, -4 * depth * t * (1 - t), 0});
  }
}

}  // namespace loom
