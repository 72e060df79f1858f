#pragma once
// Seeded, platform-independent noise: integer hashes, smooth value noise and fractal sums.
#include <cstdint>
#include <vector>

namespace art {

std::uint32_t hash32(std::uint32_t x);
// Uniform in [0, 1) for an integer lattice point.
float hash2(int x, int y, std::uint32_t seed);
// Smoothly interpolated lattice noise in [0, 1); one lattice cell per unit of x and y.
float valueNoise(float x, float y, std::uint32_t seed);
// Sum of `octaves` value noises, each twice as fine and half as strong; in [0, 1).
float fbm(float x, float y, int octaves, std::uint32_t seed);

// Fractal noise sampled every 2^shift pixels over a w x h area and interpolated in between: for
// large pictures whose noise varies slowly, this costs a few operations per pixel.
class NoiseGrid {
 public:
  // `cell` is the width in pixels of one lattice cell of the coarsest octave; `stretch` makes
  // cells that many times taller (for grain that runs along one direction).
  NoiseGrid(int w, int h, int shift, float cell, int octaves, std::uint32_t seed, float stretch = 1);
  float at(int x, int y) const {
    const int i = x >> shift_, j = y >> shift_;
    const float tx = (x & mask_) * inv_, ty = (y & mask_) * inv_;
    const float* g = &v_[static_cast<std::size_t>(j) * gw_ + i];
    const float top = g[0] + (g[1] - g[0]) * tx, bottom = g[gw_] + (g[gw_ + 1] - g[gw_]) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  int shift_, mask_, gw_, gh_;
  float inv_;
  std::vector<float> v_;
};

// A small deterministic random stream for placing things.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(hash32(seed ^ 0x9e3779b9u)) {}
  float next();                     // [0, 1)
  float range(float lo, float hi);  // [lo, hi)
  int below(int n);                 // 0 .. n-1

 private:
  std::uint32_t state_;
};

}  // namespace art
