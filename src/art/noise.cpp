/*
 * Turns integers into repeatable pseudo-random values and builds smooth noise from them. hash2
 * gives each lattice point a value, valueNoise blends the four around a position, and fbm sums
 * octaves of that. NoiseGrid stores fbm at coarse steps for cheap lookup, while Rng feeds its
 * state back through hash32.
 */
#include "art/noise.h"

#include "art/rows.h"

#include <cmath>

namespace art {

std::uint32_t hash32(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

float hash2(int x, int y, std::uint32_t seed) {
  const std::uint32_t h = hash32(static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                                 static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu);
  return (h >> 8) * (1.0f / 16777216.0f);
}

float valueNoise(float x, float y, std::uint32_t seed) {
  // Rounding down keeps cells continuous below zero: -0.25 lies in cell -1 at 0.75.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
  const float c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
  const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float fbm(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 0, amp = 1, freq = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += valueNoise(x * freq, y * freq, seed + static_cast<std::uint32_t>(i) * 101u) * amp;
    weight += amp;
    amp *= 0.5f;
    freq *= 2.0f;
  }
  // Dividing by the summed strengths restores the unit range. At least one octave is needed, or
  // this is 0 / 0.
  return sum / weight;
}

// Two spare columns and rows let `at` read the next sample at the far edge: width 550 with shift 3
// gives 70 columns, and x = 549 reads 68 and 69.
NoiseGrid::NoiseGrid(int w, int h, int shift, float cell, int octaves, std::uint32_t seed, float stretch)
    : shift_(shift), mask_((1 << shift) - 1), gw_((w >> shift) + 2), gh_((h >> shift) + 2),
      inv_(1.0f / (1 << shift)), v_(static_cast<std::size_t>(gw_) * gh_) {
  const float step = static_cast<float>(1 << shift);
  forRows(0, gh_, [&](int j) {
    for (int i = 0; i < gw_; ++i)
      v_[static_cast<std::size_t>(j) * gw_ + i] = fbm(i * step / cell, j * step / (cell * stretch), octaves, seed);
  });
}

float Rng::next() {
  // hash32(0) is 0, so without the added constant a zero state would repeat forever.
  state_ = hash32(state_ + 0x6d2b79f5u);
  return (state_ >> 8) * (1.0f / 16777216.0f);
}

float Rng::range(float lo, float hi) { return lo + (hi - lo) * next(); }

int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n) % n; }

}  // namespace art
