/*
 * Draws a shard as a jagged polygon around the picture's centre, then its edge lines, then the
 * shadow. The random draws happen in a fixed order, so a seed gives the same shard again.
 */
#include "art/broken_pieces.h"

#include <cmath>
#include <vector>

#include "art/noise.h"

namespace art {

Image brokenPiece(std::uint32_t seed, int size) {
  Image img(size, size);
  Rng rng(seed * 7919 + 3);
  const float c = size * 0.5f, r = size * 0.36f;
  std::vector<P> outline;
  const int corners = 5 + static_cast<int>(rng.next() * 3);
  for (int i = 0; i < corners; ++i) {
    // Jitter of a quarter step keeps the corners in angular order: with 5 corners, 72 degrees
    // apart, each moves at most 18.
    const float a = 6.2831853f * (static_cast<float>(i) + rng.range(-0.25f, 0.25f)) / static_cast<float>(corners);
    const float d = r * rng.range(0.6f, 1.0f);
    outline.push_back({c + std::cos(a) * d, c + std::sin(a) * d * 0.8f});
  }
  fillPolygon(img, outline, Paint::linear({c, c - r}, {c, c + r}, hex(0xD9774A), hex(0x9C4A2C)), 2);
  // The glazed rim runs along the top edge; the broken faces show the paler clay inside.
  strokeLine(img, outline[corners - 1], outline[0], size * 0.06f, hex(0x3E7F9B));
  for (int i = 0; i + 1 < corners; ++i) strokeLine(img, outline[i], outline[i + 1], 2.2f, hex(0xF0B48E, 0.9f));
  addDropShadow(img, 4, 6, 6, 0.45f);
  return img;
}

}  // namespace art
