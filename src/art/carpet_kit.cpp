/*
 * Draws the parts that carpet designs are put together from: surface grain, fringes, motifs and
 * band patterns. Motifs are built from polygons, rectangles, circles, lines or distance functions,
 * sized from the radius or band given, so they scale with the carpet. The weave multiplies colours
 * already in the picture, so it has to follow the painting it should texture.
 */
#include "art/carpet_kit.h"

#include <vector>

#include "art/noise.h"

namespace art::kit {

void weave(Image& img, Rect area, std::uint32_t seed, float strength) {
  const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
  const int x1 = std::min(img.w, static_cast<int>(std::ceil(area.x + area.w)));
  const int y1 = std::min(img.h, static_cast<int>(std::ceil(area.y + area.h)));
  // The thread tables are filled before the rows are shaded, so the row workers only read them.
  // One weft entry serves three rows, and the extra entry covers a height that is not a multiple
  // of 3.
  std::vector<float> warp(img.w), weft(img.h / 3 + 1);
  for (int x = 0; x < img.w; ++x) warp[x] = (hash2(x, 0, seed + 1) - 0.5f) * 0.05f;
  for (std::size_t r = 0; r < weft.size(); ++r) weft[r] = (hash2(0, static_cast<int>(r), seed + 2) - 0.5f) * 0.06f;
  const NoiseGrid pile(img.w, img.h, 3, 70, 1, seed + 3);
  static constexpr float kKnotRow[3] = {0.035f, 0.0f, -0.05f};
  forRows(y0, y1, [&](int y) {
    // Runs from 0.04 brighter at the area's top to 0.04 darker at its bottom.
    const float light = 0.04f - 0.08f * (y - area.y) / area.h;
    for (int x = x0; x < x1; ++x) {
      std::uint8_t* p = img.px(x, y);
      if (p[3] == 0) continue;
      // A knot is 2 pixels wide and 3 rows high, so those pixels share one hash value, while y % 3
      // lightens its first row and darkens its last.
      float f = (hash2(x >> 1, y / 3, seed) - 0.5f) * 0.10f + kKnotRow[y % 3] + warp[x] + weft[y / 3];
      f += (pile.at(x, y) - 0.5f) * 0.10f + light;
      // strength scales the deviation from 1, so 0 leaves colours unchanged; a deviation of 0.05
      // at strength 1 takes a channel from 200 to 210.
      f = 1 + f * strength;
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::min(255.0f, p[c] * f + 0.5f));
    }
  });
}

namespace {

void fringeSide(Image& img, Rect body, Rgba colour, Rng& rng, bool top) {
  const float edge = top ? body.y : body.y + body.h;
  const float room = top ? body.y : img.h - edge;
  if (room < 4) return;
  // Strands get 1/120 of the width but at least 4 pixels: 600 wide gives 120 strands 5 apart, 360
  // wide gives 90 strands 4 apart.
  const float spacing = std::max(4.0f, body.w / 120);
  const int strands = static_cast<int>(body.w / spacing);
  const float dir = top ? -1.0f : 1.0f;
  for (int i = 0; i < strands; ++i) {
    const float x = body.x + (i + 0.5f) * body.w / strands;
    const float len = room * rng.range(0.72f, 0.97f);
    const float lean = rng.range(-0.06f, 0.06f) * len;
    const Rgba c = darken(colour, rng.range(0.0f, 0.16f));
    const P a{x, edge}, b{x + lean, edge + dir * len};
    strokeLine(img, a, b, spacing * 0.62f, Paint::linear(a, b, darken(c, 0.18f), c));
  }
  // A woven end band where the strands leave the body.
  const float band = std::max(3.0f, room * 0.16f);
  fillRect(img, body.x, top ? edge - band : edge, body.w, band, darken(colour, 0.22f));
}

}  // namespace

void fringe(Image& img, Rect body, Rgba colour, std::uint32_t seed) {
  // Both sides draw from one generator, so the bottom continues the sequence instead of repeating
  // the top's strands.
  Rng rng(seed);
  fringeSide(img, body, colour, rng, true);
  fringeSide(img, body, colour, rng, false);
}

float lobed(float angle, float r, int lobes, float depth, float phase) {
  // The radius swings between r and r * (1 - depth): 100 with depth 0.42 goes down to 58. The
  // absolute value makes each half wave a bump, hence the 0.5 to get exactly `lobes` of them per
  // turn.
  return r * (1 - depth + depth * std::fabs(std::cos(lobes * (angle + phase) * 0.5f)));
}

void diamond(Image& img, P c, float rx, float ry, const Paint& paint) {
  const P pts[4] = {{c.x, c.y - ry}, {c.x + rx, c.y}, {c.x, c.y + ry}, {c.x - rx, c.y}};
  fillPolygon(img, pts, paint);
}

void steppedDiamond(Image& img, P c, float r, int steps, const Paint& paint) {
  // The extra half step is the middle row's share: r = 35 with 3 steps gives 7 rows of 10 pixels,
  // with half-widths from 5 at the tips to 35 in the middle.
  const float st = r / (steps + 0.5f);
  for (int j = -steps; j <= steps; ++j) {
    const float hw = (steps - std::abs(j) + 0.5f) * st;
    // Each row is a pixel taller than its step, so neighbours overlap and no seam shows between
    // them.
    fillRect(img, c.x - hw, c.y + (j - 0.5f) * st - 0.5f, 2 * hw, st + 1, paint);
  }
}

void rosette(Image& img, P c, float r, int petals, Rgba petal, Rgba centre) {
  fillPolar(img, c, r, [&](float a) { return lobed(a, r, petals, 0.42f); }, petal);
  // A phase of pi / petals turns the inner flower by half a petal, putting its bumps over the
  // outer flower's notches.
  fillPolar(img, c, r * 0.62f, [&](float a) { return lobed(a, r * 0.62f, petals, 0.35f, 3.14159f / petals); },
            lighten(petal, 0.35f));
  fillCircle(img, c.x, c.y, r * 0.3f, centre);
}

void nordicStar(Image& img, P c, float r, const Paint& paint) {
  for (int k = 0; k < 8; ++k) {
    const float a = k * 3.14159265f / 4, ca = std::cos(a), sa = std::sin(a);
    // Turns blade coordinates, u outwards and v sideways, into picture coordinates for this
    // blade's angle.
    auto at = [&](float u, float v) { return P{c.x + u * ca - v * sa, c.y + u * sa + v * ca}; };
    const P pts[4] = {at(r * 0.12f, 0), at(r * 0.55f, -r * 0.2f), at(r, 0), at(r * 0.55f, r * 0.2f)};
    fillPolygon(img, pts, paint);
  }
}

void teeth(Image& img, Rect band, float size, bool pointDown, bool vertical, const Paint& paint) {
  const float length = vertical ? band.h : band.w;
  // The count is rounded down and the teeth stretched to fill the band: length 100 and size 30
  // give 3 teeth of 33.3. A band shorter than one tooth still gets one.
  const int n = std::max(1, static_cast<int>(length / size));
  const float step = length / n;
  for (int i = 0; i < n; ++i) {
    const float s = i * step;
    P pts[3];
    if (!vertical) {
      const float base = pointDown ? band.y : band.y + band.h, tip = pointDown ? band.y + band.h : band.y;
      pts[0] = {band.x + s, base}, pts[1] = {band.x + s + step, base}, pts[2] = {band.x + s + step / 2, tip};
    } else {
      // In a vertical band, pointDown means that the tips point right, towards larger x.
      const float base = pointDown ? band.x : band.x + band.w, tip = pointDown ? band.x + band.w : band.x;
      pts[0] = {base, band.y + s}, pts[1] = {base, band.y + s + step}, pts[2] = {tip, band.y + s + step / 2};
    }
    fillPolygon(img, pts, paint);
  }
}

void lattice(Image& img, Rect area, float cell, float width, Rgba colour) {
  const float half = width * 0.5f;
  fillShape(img, area.x, area.y, area.x + area.w - 1, area.y + area.h - 1,
            [&](float px, float py) {
              // u and v grow along the two diagonals and are whole numbers on the lines. `cell` is
              // the distance along a row or column; the factor 0.707 below turns it into the
              // distance square to a line.
              float u = (px - area.x + py - area.y) / cell, v = (px - area.x - (py - area.y)) / cell;
              u = (u - std::floor(u)) * cell, v = (v - std::floor(v)) * cell;
              const float d = std::min(std::min(u, cell - u), std::min(v, cell - v)) * 0.70710678f;
              return d - half;
            },
            colour);
}

void zigzag(Image& img, Rect band, float period, float amplitude, float width, bool vertical,
            const Paint& paint) {
  std::vector<P> pts;
  const float length = vertical ? band.h : band.w;
  const int n = std::max(1, static_cast<int>(length / (period / 2)));
  for (int i = 0; i <= n; ++i) {
    // amplitude is the full swing, half to each side of the middle. Points alternate every half
    // period, so an odd n ends the line on the side opposite its start.
    const float s = length * i / n, o = (i % 2 ? amplitude : -amplitude) * 0.5f;
    pts.push_back(vertical ? P{band.cx() + o, band.y + s} : P{band.x + s, band.cy() + o});
  }
  for (std::size_t i = 1; i < pts.size(); ++i) strokeLine(img, pts[i - 1], pts[i], width, paint);
}

}  // namespace art::kit
