#include "tools/ThreadSag.h"

#include <algorithm>
#include <cmath>

namespace loom {

// A parabola of depth h over a span d is about d + 8h^2 / (3d) long.
float ThreadSag::sagFor(float span) const {
  if (span <= 0) return length / 2;
  const float cord = std::max(length, span * slack);
  if (cord <= span) return 0;
  return std::sqrt(3 * span * (cord - span) / 8);
}

bool ThreadSag::outOfView(eng::Vec3 world) const {
  const eng::Camera* camera = engine().mainCamera();
  if (!camera) return false;
  const eng::Vec3 screen = camera->worldToScreen(world);
  return screen.x < 0 || screen.x > eng::kScreenWidth || screen.y < 0 || screen.y > eng::kScreenHeight;
}

void ThreadSag::layOut(const std::vector<eng::Ref<eng::SceneObject>>& chain) {
  if (chain.size() < 2 || !chain.front() || !chain.back()) return;
  if (!fixedEnd_) fixedEnd_ = chain.front()->position();
  const eng::Vec3 b = chain.back()->position();
  if (!outOfView(b)) farEndLeftAt_.reset();
  else if (!farEndLeftAt_) farEndLeftAt_ = b;
  const eng::Vec3 a = farEndLeftAt_ ? *fixedEnd_ + (b - *farEndLeftAt_) : *fixedEnd_;
  chain.front()->setPosition(a);
  if (chain.size() < 3) return;
  // The sag hangs down; a cord running up and down has nothing to hang across, so it sags by
  // the share of its run that lies across.
  const float across = std::abs(b.x - a.x) / std::max((b - a).length(), 1e-6f);
  const float depth = sagFor((b - a).length()) * across;
  const std::size_t last = chain.size() - 1;
  for (std::size_t i = 1; i < last; ++i) {
    if (!chain[i]) continue;
    const float t = static_cast<float>(i) / static_cast<float>(last);
    chain[i]->setPosition(eng::lerp(a, b, t) + eng::Vec3{0, -4 * depth * t * (1 - t), 0});
  }
}

}  // namespace loom
