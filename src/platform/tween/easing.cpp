/*
 * Turns a tween's linear progress into eased progress, with the ends pinned to exactly 0 and 1.
 */
#include "platform/tween/easing.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// Four parabolas of equal steepness, each shifted to meet the last at height 1: the first reaches
// 1 at t = 1 / 2.75, and the second dips to 0.75 at t = 1.5 / 2.75.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::OutElastic: {
      // The quarter-period shift makes the sine -1 at t = 0, so the curve starts at -1 + 1 = 0.
      constexpr float period = 0.3f, s = period / 4;
      return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
    }
    case Ease::InElastic: {
      constexpr float period = 0.3f, s = period / 4;
      float u = t - 1;
      return -(std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / period));
    }
    case Ease::OutBounce: return outBounce(t);
  }
  return t;
}

const char* easeName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::OutQuad: return "OutQuad";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InElastic: return "InElastic";
    case Ease::OutBounce: return "OutBounce";
  }
  return "OutQuad";
}

}  // namespace eng
