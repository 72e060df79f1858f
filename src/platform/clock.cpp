#include "platform/clock.h"

#include <algorithm>
#include <cmath>

#include "platform/trace.h"

namespace eng {

void Clock::setTimeScale(float s) {
  // Negative or not-a-number stops the clock; the cap keeps the physics steps owed per frame bounded.
  constexpr float kMaxTimeScale = 100;
  timeScale_ = std::isnan(s) || s < 0 ? 0 : std::min(s, kMaxTimeScale);
  if (trace) trace->record("timescale", {{"value", timeScale_}});
}

}  // namespace eng
