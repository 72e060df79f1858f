/*
 * Draws a carpet at four times the thumbnail's size, averages it down to cells, and measures how
 * far two such results differ. Hand-made and generated carpets pass through the same reduction, so
 * their cells can be paired by index.
 */
#include "art/carpet_likeness.h"

#include <cmath>

#include "art/carpet.h"

namespace art {

namespace {
constexpr int kDrawW = Thumbnail::kW * 4, kDrawH = Thumbnail::kH * 4;
}  // namespace

Thumbnail thumbnailOf(const Image& img) {
  const Rgba floor = hex(0x7A5234);
  Thumbnail t;
  t.rgb.assign(static_cast<std::size_t>(Thumbnail::kW) * Thumbnail::kH * 3, 0);
  t.cover.assign(static_cast<std::size_t>(Thumbnail::kW) * Thumbnail::kH, 0);
  for (int y = 0; y < Thumbnail::kH * 4 && y < img.h; ++y)
    for (int x = 0; x < Thumbnail::kW * 4 && x < img.w; ++x) {
      const std::uint8_t* p = img.px(x, y);
      const float a = p[3] / 255.0f;
      const std::size_t at = static_cast<std::size_t>(y / 4) * Thumbnail::kW + x / 4;
      t.cover[at] += a / 16;
      float* cell = &t.rgb[at * 3];
      // A clear pixel counts as floor colour, and one of alpha 0.5 as half carpet, half floor.
      // Each of the 16 pixels adds a sixteenth, so the sum is already the block's mean.
      cell[0] += (p[0] * a + floor.r * 255 * (1 - a)) / 16;
      cell[1] += (p[1] * a + floor.g * 255 * (1 - a)) / 16;
      cell[2] += (p[2] * a + floor.b * 255 * (1 - a)) / 16;
    }
  return t;
}

Thumbnail handMadeThumbnail(int design) { return thumbnailOf(carpet(design, kDrawW, kDrawH)); }
Thumbnail generatedThumbnail(const CarpetDesign& design) { return thumbnailOf(carpet(design, kDrawW, kDrawH)); }

float lookDistance(const Thumbnail& a, const Thumbnail& b) {
  float sum = 0;
  int values = 0;
  for (std::size_t c = 0; c < a.cover.size(); ++c) {
    if (a.cover[c] < 0.5f && b.cover[c] < 0.5f) continue;
    for (std::size_t k = c * 3; k < c * 3 + 3; ++k) sum += std::fabs(a.rgb[k] - b.rgb[k]);
    values += 3;
  }
  // If neither picture has a cell at least half covered, the distance is 0, the same as for
  // identical ones.
  return values ? sum / static_cast<float>(values) : 0;
}

}  // namespace art
