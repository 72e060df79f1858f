#pragma once
// The coverage value of a layer and its threshold test, in single precision as the game has
// always computed them.
#include <cstddef>
#include <cstdint>

namespace loom {

// sum: transparent minus other alpha bytes; byteLength: size of the buffer in bytes.
// +100 when every pixel is transparent, -100 when none is; NaN for an empty buffer.
inline float coverageValue(std::int32_t sum, std::size_t byteLength) {
  return static_cast<float>(sum) / static_cast<float>(byteLength) * 100.0f * 4.0f;
}

// Erasing layers finish when the value has risen to the threshold less one, painting layers
// when it has fallen to the threshold. NaN never finishes.
inline bool coverageReached(float value, float threshold, bool erasing) {
  return erasing ? value >= threshold - 1.0f : value <= threshold;
}

}  // namespace loom
