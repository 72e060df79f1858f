#pragma once
// The size of a canvas texture made without a picture, from the screen and the canvas settings.
#include "platform/math.h"

namespace loom {

struct TextureSize {
  int width = 0, height = 0;
  constexpr bool operator==(const TextureSize&) const = default;
};

// canvasSizeAdjust as initialisation rescales it: x scaleAdjust x screen height / 480.
inline eng::Vec2 screenScaledAdjust(eng::Vec2 adjust, float scaleAdjust, float screenHeight) {
  return adjust * (scaleAdjust * screenHeight * 0.0020833334f);
}

// resolutionScaler x screen + adjustment, in single precision, truncated; never below 1 pixel.
inline TextureSize screenTextureSize(eng::Vec2 screen, float resolutionScaler, eng::Vec2 adjust) {
  const auto side = [](float value) {
    if (!(value >= 1.0f)) return 1;
    return value >= 2147483520.0f ? 2147483520 : static_cast<int>(value);
  };
  return {side(resolutionScaler * screen.x + adjust.x), side(resolutionScaler * screen.y + adjust.y)};
}

}  // namespace loom
