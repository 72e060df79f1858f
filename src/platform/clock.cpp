#include "platform/clock.h"

#include "platform/trace.h"

namespace eng {

void Clock::setTimeScale(float s) {
  timeScale_ = s < 0 ? 0 : s;
  if (trace) trace->record("timescale", {{"value", timeScale_}});
}

}  // namespace eng
