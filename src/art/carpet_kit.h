#pragma once
// Building blocks shared by the carpet designs: woven grain, fringe, bands and motifs.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/image.h"
#include "art/rows.h"

namespace art::kit {

struct Rect {
  float x, y, w, h;
  float cx() const { return x + w * 0.5f; }
  float cy() const { return y + h * 0.5f; }
  Rect inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

// Fills a shape given in polar form around `c`: r(angle) in pixels, at most `maxR`.
template <class Radius>
void fillPolar(Image& img, P c, float maxR, const Radius& radius, const Paint& paint, float opacity = 1) {
  fillShape(img, c.x - maxR - 1, c.y - maxR - 1, c.x + maxR + 1, c.y + maxR + 1,
            [&](float px, float py) {
              const float dx = px - c.x, dy = py - c.y;
              return std::sqrt(dx * dx + dy * dy) - radius(std::atan2(dy, dx));
            },
            paint, opacity, 4);
}

// Paints every pixel of `area` with colourAt(x, y), averaged over 2 x 2 samples so that the edges
// of computed patterns (checks, chevrons, diamonds) come out smooth. Rows are shaded on several
// threads: colourAt must only read.
template <class ColourAt>
void shade(Image& img, Rect area, const ColourAt& colourAt) {
  const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
  const int x1 = std::min(img.w, static_cast<int>(area.x + area.w + 0.5f));
  const int y1 = std::min(img.h, static_cast<int>(area.y + area.h + 0.5f));
  forRows(y0, y1, [&](int y) {
    for (int x = x0; x < x1; ++x) {
      Rgba sum{0, 0, 0, 0};
      for (int s = 0; s < 4; ++s) {
        const Rgba c = colourAt(x + 0.25f + 0.5f * (s & 1), y + 0.25f + 0.5f * (s >> 1));
        sum.r += c.r, sum.g += c.g, sum.b += c.b, sum.a += c.a;
      }
      blendPixel(img, x, y, {sum.r / 4, sum.g / 4, sum.b / 4, sum.a / 4});
    }
  });
}

// Multiplies alpha by the coverage of `dist` (negative inside), for carpets that are not rectangles.
// With a bound on how fast `dist` changes (1 for an exact distance), 8 x 8 blocks wholly inside
// or outside are settled from their centre alone, with the same bytes as measuring every pixel.
template <class Dist>
void clipTo(Image& img, const Dist& dist, float lipschitz = 0) {
  constexpr int kBlock = 8;
  const bool blocks = lipschitz > 0;
  const float reach = lipschitz * kBlock * 0.7072f + 1;
  const int rows = blocks ? (img.h + kBlock - 1) / kBlock : img.h;
  forRows(0, rows, [&](int row) {
    const int y0 = blocks ? row * kBlock : row, y1 = blocks ? std::min(img.h, y0 + kBlock) : row + 1;
    const int step = blocks ? kBlock : img.w;
    for (int x0 = 0; x0 < img.w; x0 += step) {
      const int x1 = std::min(img.w, x0 + step);
      if (blocks) {
        const float centre = dist(x0 + kBlock * 0.5f, y0 + kBlock * 0.5f);
        if (centre < -reach) continue;
        if (centre > reach) {
          for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) img.px(x, y)[3] = 0;
          continue;
        }
      }
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const float d = dist(x + 0.5f, y + 0.5f);
          if (d <= -0.5f) continue;
          std::uint8_t* p = img.px(x, y);
          p[3] = d >= 0.5f ? 0 : static_cast<std::uint8_t>(p[3] * (0.5f - d) + 0.5f);
        }
    }
  }, blocks ? 8 : 64);
}

// Knots, warp and weft threads and a soft pile variation on every visible pixel of `area`.
void weave(Image& img, Rect area, std::uint32_t seed, float strength = 1);
// Cotton strands hanging from the top and bottom edges of `body` out to the picture's edge.
void fringe(Image& img, Rect body, Rgba colour, std::uint32_t seed);
// A lobed flower-like outline: `lobes` bumps of relative depth `depth` on radius `r`.
float lobed(float angle, float r, int lobes, float depth, float phase = 0);

void diamond(Image& img, P c, float rx, float ry, const Paint& paint);
void steppedDiamond(Image& img, P c, float r, int steps, const Paint& paint);
void rosette(Image& img, P c, float r, int petals, Rgba petal, Rgba centre);
void nordicStar(Image& img, P c, float r, const Paint& paint);
// Triangle teeth along the inner side of a horizontal (vertical = false) or vertical band.
void teeth(Image& img, Rect band, float size, bool pointDown, bool vertical, const Paint& paint);
// Two families of diagonal lines `cell` apart, crossing at right angles, over `area`.
void lattice(Image& img, Rect area, float cell, float width, Rgba colour);
// A zigzag line along the middle of a band.
void zigzag(Image& img, Rect band, float period, float amplitude, float width, bool vertical,
            const Paint& paint);
// Repeats `motif(centre, size)` along all four sides of the ring between `outer` and its inset by `band`.
template <class Motif>
void aroundBorder(Rect outer, float band, float spacing, const Motif& motif) {
  const float half = band * 0.5f;
  const int nx = std::max(1, static_cast<int>((outer.w - band) / spacing));
  const int ny = std::max(1, static_cast<int>((outer.h - band) / spacing));
  const float sx = (outer.w - band) / nx, sy = (outer.h - band) / ny;
  for (int i = 0; i <= nx; ++i) {
    motif(P{outer.x + half + i * sx, outer.y + half}, band);
    motif(P{outer.x + half + i * sx, outer.y + outer.h - half}, band);
  }
  for (int i = 1; i < ny; ++i) {
    motif(P{outer.x + half, outer.y + half + i * sy}, band);
    motif(P{outer.x + outer.w - half, outer.y + half + i * sy}, band);
  }
}

}  // namespace art::kit
