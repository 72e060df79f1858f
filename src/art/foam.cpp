/*
 * Builds the lather in two stages: one noise value per pixel sets both colour and alpha, then
 * randomly placed bubbles are drawn over the result. The bubbles must come second, because the
 * first stage overwrites whole pixels instead of blending.
 */
#include "art/foam.h"

#include "art/noise.h"

namespace art {

Image foamLayer(int w, int h, std::uint32_t seed) {
  Image img(w, h);
  const Rgba lather = hex(0xF4F8FF), shade = hex(0xC9D8EE);
  const NoiseGrid clouds(w, h, 3, 120, 3, seed * 17 + 5);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float n = clouds.at(x, y);
      Rgba c = mix(lather, shade, smoothstep(0.35f, 0.75f, n) * 0.6f);
      c.a = 0.8f + 0.15f * n;
      std::uint8_t* p = img.px(x, y);
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = static_cast<std::uint8_t>(clamp01(c.a) * 255);
    }
  Rng rng(seed * 131 + 7);
  // One bubble per 900 pixels: 860 x 1160 gives 1108.
  const int bubbles = w * h / 900;
  for (int i = 0; i < bubbles; ++i) {
    const float bx = rng.range(0, static_cast<float>(w)), by = rng.range(0, static_cast<float>(h));
    const float r = rng.range(4, 18);
    strokeCircle(img, bx, by, r, 1.6f, hex(0xA9BFDF, 0.7f));
    fillCircle(img, bx - r * 0.35f, by - r * 0.35f, r * 0.22f, hex(0xFFFFFF, 0.9f));
  }
  return img;
}

}  // namespace art
