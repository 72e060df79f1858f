#pragma once
// Seeded, platform-independent noise: integer hashes, smooth value noise and fractal sums.
#include <cstdint>

namespace art {

std::uint32_t hash32(std::uint32_t x);
// Uniform in [0, 1) for an integer lattice point.
float hash2(int x, int y, std::uint32_t seed);
// Smoothly interpolated lattice noise in [0, 1); one lattice cell per unit of x and y.
float valueNoise(float x, float y, std::uint32_t seed);
// Sum of `octaves` value noises, each twice as fine and half as strong; in [0, 1).
float fbm(float x, float y, int octaves, std::uint32_t seed);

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
