// Full-carpet dirt layers, and the wet and clean looks made from the carpet itself.
#include <cmath>

#include "art/dirt.h"
#include "art/noise.h"
#include "art/rows.h"

namespace art {

namespace {

// Overwrites the pixel, alpha included, without blending. Clamping lets callers pass channels
// outside 0 to 1, and the added half rounds to the nearest byte. The position must lie inside the
// image.
void put(Image& img, int x, int y, Rgba c) {
  std::uint8_t* p = img.px(x, y);
  p[0] = static_cast<std::uint8_t>(clamp01(c.r) * 255 + 0.5f);
  p[1] = static_cast<std::uint8_t>(clamp01(c.g) * 255 + 0.5f);
  p[2] = static_cast<std::uint8_t>(clamp01(c.b) * 255 + 0.5f);
  p[3] = static_cast<std::uint8_t>(clamp01(c.a) * 255 + 0.5f);
}

// A white four-pointed glint.
void sparkle(Image& img, P c, float r, float opacity) {
  fillCircle(img, c.x, c.y, r * 0.9f, Paint::radial(c, r * 0.9f, hex(0xFFFFFF, 0.5f), hex(0xFFFFFF, 0)), opacity);
  fillPolygon(img, starPoints(c, r, r * 0.16f, 4), hex(0xFFFFFF), 0, opacity);
  fillPolygon(img, starPoints(c, r * 0.5f, r * 0.1f, 4, -45), hex(0xFFFFFF), 0, opacity * 0.8f);
}

}  // namespace

Image dustLayer(int w, int h, std::uint32_t seed) {
  Image img(w, h);
  const Rgba base = hex(0x8E8272), clump = hex(0x5A4E42), fluff = hex(0xB3A999);
  // Multiplying by 31 keeps the three noise seeds of neighbouring layers apart: seed 1 uses 32 to
  // 34, seed 2 uses 63 to 65.
  const NoiseGrid clumps(w, h, 2, 30, 3, seed * 31 + 1), fluffs(w, h, 2, 18, 2, seed * 31 + 2),
      patches(w, h, 4, 300, 2, seed * 31 + 3);
  const float edge = 7;
  forRows(0, h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      const float grain = hash2(x, y, seed) - 0.5f;
      Rgba c = mix(base, clump, smoothstep(0.5f, 0.8f, clumps.at(x, y)) * 0.7f);
      c = mix(c, fluff, smoothstep(0.6f, 0.85f, fluffs.at(x, y)) * 0.45f);
      c = darken(c, (patches.at(x, y) - 0.5f) * 0.3f + grain * 0.22f + (grain > 0.48f ? 0.25f : 0));
      // Distance from the pixel's centre to the nearest side; the alpha below fades in over the
      // first `edge` pixels.
      const float d = std::min(std::min(x + 0.5f, w - x - 0.5f), std::min(y + 0.5f, h - y - 0.5f));
      c.a = (0.975f + grain * 0.05f) * smoothstep(0, edge, d);
      put(img, x, y, c);
    }
  });
  Rng rng(seed * 977);
  // The number of fibres follows the area: 860 x 1160 gives 383.
  const int hairs = w * h / 2600;
  for (int i = 0; i < hairs; ++i) {  // short fibres lying on top
    const P a{rng.range(0, static_cast<float>(w)), rng.range(0, static_cast<float>(h))};
    const float ang = rng.range(0, 6.2831853f), len = rng.range(6, 22);
    const P m{a.x + std::cos(ang) * len * 0.5f, a.y + std::sin(ang) * len * 0.5f};
    // The second half turns by 0.5 radians, about 29 degrees, so the fibre looks bent.
    const P b{m.x + std::cos(ang + 0.5f) * len * 0.5f, m.y + std::sin(ang + 0.5f) * len * 0.5f};
    const Rgba c = rng.next() < 0.5f ? hex(0x4A4036, 0.6f) : hex(0xC4BBAE, 0.55f);
    strokeLine(img, a, m, 1.3f, c);
    strokeLine(img, m, b, 1.3f, c);
  }
  return img;
}

Image wetLook(const Image& carpet, int w, int h) {
  Image img(w, h);
  // Centres the body vertically and so skips the fringe: a carpet 1300 high and a body of 1160
  // start at row 70. Columns are not shifted. If the carpet is shorter, top is negative and rows
  // outside it are left unpainted.
  const int top = (carpet.h - h) / 2;
  const NoiseGrid sheen(w, h, 3, 120, 2, 402), damp(w, h, 3, 200, 2, 401);
  forRows(0, h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      const int cy = y + top;
      if (x >= carpet.w || cy < 0 || cy >= carpet.h) continue;
      const std::uint8_t* p = carpet.px(x, cy);
      // Soaked pile: darker, a touch cooler and more saturated, in blotches of dampness...
      const float d = 0.58f + 0.08f * (damp.at(x, y) - 0.5f);
      // Red is scaled less and blue more, which cools the colour. Alpha is carried over, so a
      // shaped carpet keeps its outline.
      Rgba c{p[0] / 255.0f * d * 0.95f, p[1] / 255.0f * d, p[2] / 255.0f * d * 1.08f + 0.02f, p[3] / 255.0f};
      // ...with a gloss of long soft highlights where the light catches the water.
      const float diag = (x * 0.8f + y * 0.6f) / 140 + sheen.at(x, y) * 3;
      const float gloss = 0.3f * smoothstep(0.9f, 1.0f, fastSin(diag)) + 0.08f * smoothstep(0.55f, 1, sheen.at(x, y));
      // The highlight takes the pixel's own alpha, so the gloss does not fill in transparent
      // parts.
      c = mix(c, {0.92f, 0.97f, 1, c.a}, gloss);
      put(img, x, y, c);
    }
  });
  Rng rng(404);
  for (int i = 0; i < w * h / 6000; ++i) {  // beads of water
    const P at{rng.range(0, static_cast<float>(w)), rng.range(0, static_cast<float>(h))};
    // Beads are skipped where the carpet is transparent. The upper limits matter when a position
    // lands on the far edge itself.
    if (img.px(std::min(w - 1, static_cast<int>(at.x)), std::min(h - 1, static_cast<int>(at.y)))[3] == 0) continue;
    const float r = rng.range(2, 5);
    // Shadow, bead and glint must be painted in this order, as they overlap.
    fillCircle(img, at.x, at.y + r * 0.3f, r, hex(0x0A1420, 0.35f));
    fillCircle(img, at.x, at.y, r, hex(0xDDEEFF, 0.45f));
    fillCircle(img, at.x - r * 0.3f, at.y - r * 0.3f, r * 0.35f, hex(0xFFFFFF, 0.85f));
  }
  return img;
}

Image waterFilm(int w, int h) {
  Image img(w, h);
  const Rgba blue = hex(0x3F9BE0);
  const NoiseGrid ripple(w, h, 2, 90, 3, 501), body(w, h, 4, 300, 2, 502);
  forRows(0, h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      const float r = ripple.at(x, y);
      // Brightest where the sine crosses zero, so the lines follow contours of the noise about
      // 0.12 apart.
      const float line = 1 - std::fabs(fastSin(r * 26));  // caustic-like bright lines
      const float ah = 0.3f * smoothstep(0.9f, 1.0f, line);
      const float ab = 0.36f + (body.at(x, y) - 0.5f) * 0.16f;
      // Lays the line over the water body as one colour. With ah = 0.3 and ab = 0.36, a is 0.552
      // and the line's share of the colour is 0.3 / 0.552, about 0.54.
      const float a = ab + ah * (1 - ab);
      const Rgba c = mix(mix(blue, hex(0x1F6FB8), body.at(x, y)), hex(0xF2FBFF), ah / a);
      put(img, x, y, {c.r, c.g, c.b, a});
    }
  });
  Rng rng(503);
  for (int i = 0; i < 6; ++i) {  // broad soft reflections
    const P c{rng.range(0.1f, 0.9f) * w, rng.range(0.1f, 0.9f) * h};
    fillEllipse(img, c.x, c.y, w * 0.12f, w * 0.035f, Paint::radial(c, w * 0.12f, hex(0xFFFFFF, 0.3f), hex(0xFFFFFF, 0)));
  }
  return img;
}

Image cleanLook(const Image& carpet, int w, int h) {
  Image img(w, h);
  const int top = (carpet.h - h) / 2;
  forRows(0, h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      const int cy = y + top;
      if (x >= carpet.w || cy < 0 || cy >= carpet.h) continue;
      const std::uint8_t* p = carpet.px(x, cy);
      Rgba c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
      // Freshly cleaned pile: richer colours, a little brighter, and a soft sheen across it.
      const float grey = (c.r + c.g + c.b) / 3;
      const float sat = 1.35f, lift = 1.1f;
      // Pushes the channels away from their mean, then lifts them: 0.6 with a mean of 0.5 becomes
      // 0.635 * 1.1 + 0.03, about 0.73. Results beyond 0 to 1 are clamped in put().
      c = {(grey + (c.r - grey) * sat) * lift + 0.03f, (grey + (c.g - grey) * sat) * lift + 0.03f,
           (grey + (c.b - grey) * sat) * lift + 0.03f, c.a};
      const float band = smoothstep(0.8f, 1.0f, fastSin((x - y * 0.7f) / w * 3.2f + 1.2f));
      c = mix(c, {1, 0.99f, 0.94f, c.a}, 0.22f * band);
      put(img, x, y, c);
    }
  });
  Rng rng(601);
  for (int i = 0; i < 22; ++i) {
    const P at{rng.range(0.05f, 0.95f) * w, rng.range(0.05f, 0.95f) * h};
    // The positions stop at 95% of either side, so the lookup needs no limits here.
    if (img.px(static_cast<int>(at.x), static_cast<int>(at.y))[3] == 0) continue;
    sparkle(img, at, rng.range(10, 26), rng.range(0.6f, 1));
  }
  return img;
}

}  // namespace art
