// The progress bar of every level: WorkBar1 ... WorkBar5 fill the bar to their mark, then grow
// their stars one after another.
#include <array>
#include <vector>

#include "level/StageChainController.h"

namespace loom {

namespace {

constexpr float kFillSeconds = 2.0f;
constexpr float kStarSeconds = 0.5f;
constexpr eng::Vec3 kStarScale{1.5f, 1.5f, 1.5f};

struct BarStep {
  float mark;
  std::vector<int> stars;  // indices into Stars, grown in this order
};

const std::array<BarStep, 5>& barSteps() {
  static const std::array<BarStep, 5> table{{
      {0.2f, {0}},
      {0.35f, {}},
      {0.5f, {1, 2}},
      {0.8f, {}},
      {1.0f, {3, 4, 5}},
  }};
  return table;
}

}  // namespace

void StageChainController::workBar(int n) {
  if (n < 1 || n > 5) return;
  eng::Image* bar = _filingBar ? _filingBar->get<eng::Image>() : nullptr;
  if (!bar) return;
  auto self = ref<StageChainController>();
  engine().tweens.fill(*bar, barSteps()[static_cast<std::size_t>(n - 1)].mark, kFillSeconds)
      .ease(eng::Ease::Linear)
      .onComplete([self, n] { self.call(&StageChainController::growStars, n, std::size_t{0}); });
}

void StageChainController::growStars(int n, std::size_t index) {
  const std::vector<int>& stars = barSteps()[static_cast<std::size_t>(n - 1)].stars;
  if (index >= stars.size()) return;
  eng::SceneObject* star = Stars[static_cast<std::size_t>(stars[index])].get();
  if (!star) return;
  auto self = ref<StageChainController>();
  engine().tweens.scale(*star, kStarScale, kStarSeconds)
      .ease(eng::Ease::OutBounce)
      .onComplete([self, n, index] { self.call(&StageChainController::growStars, n, index + 1); });
}

}  // namespace loom
