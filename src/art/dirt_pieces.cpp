// Stains, foam and waste pieces: small pictures laid over the carpet.
#include <cmath>

#include "art/dirt.h"
#include "art/noise.h"

namespace art {

namespace {

constexpr float kTau = 6.2831853f;

// An irregular splash: darker rim, lighter centre. The outline wobbles by a few seeded harmonics.
void blob(Image& img, P c, float r, std::uint32_t seed, Rgba centre, Rgba rim, float wobble = 0.18f) {
  // The shape has its own generator, so drawing it takes no numbers from the caller's sequence.
  Rng rng(seed);
  float amp[5], phase[5];
  // Higher harmonics get smaller swings. Taken together they stay below wobble * 2.3, because 1 +
  // 1/2 + 1/3 + 1/4 + 1/5 is about 2.28.
  for (int k = 0; k < 5; ++k) amp[k] = rng.range(0.3f, 1) * wobble / (k + 1), phase[k] = rng.range(0, kTau);
  auto radius = [&](float a) {
    float v = 1;
    // Whole multiples of the angle, 2 to 6, make the outline close on itself where atan2 jumps
    // from pi to -pi.
    for (int k = 0; k < 5; ++k) v += amp[k] * std::sin((k + 2) * a + phase[k]);
    return r * v;
  };
  // The furthest the outline can reach, from the bound on the swings, plus two pixels for the soft
  // edge. A larger sum of amplitudes would need a larger factor here or the splash would be cut
  // off.
  const float reach = r * (1 + wobble * 2.3f) + 2;
  for (int y = std::max(0, static_cast<int>(c.y - reach)); y < std::min(img.h, static_cast<int>(c.y + reach)); ++y)
    for (int x = std::max(0, static_cast<int>(c.x - reach)); x < std::min(img.w, static_cast<int>(c.x + reach)); ++x) {
      const float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
      const float len = std::sqrt(dx * dx + dy * dy), edge = radius(std::atan2(dy, dx));
      const float d = len - edge;
      if (d >= 0.5f) continue;
      // Measured against the radius in this direction, so the dark rim follows the wobbles.
      const float t = len / edge;
      // A lighter centre darkening outwards into a distinct dried rim.
      Rgba col = mix(lighten(centre, 0.08f), centre, smoothstep(0.0f, 0.5f, t));
      col = mix(col, rim, smoothstep(0.55f, 0.9f, t));
      col = mix(col, darken(rim, 0.25f), smoothstep(0.88f, 0.97f, t));
      // Coverage over one pixel across the outline: full at d = -0.5, half at 0, none at 0.5.
      col.a *= (d <= -0.5f ? 1.0f : 0.5f - d);
      blendPixel(img, x, y, col);
    }
}

void droplets(Image& img, P c, float r, int n, std::uint32_t seed, Rgba colour) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    // Distances start just beyond the main splash's mean radius. With r at 0.3 of the picture, the
    // furthest drop ends at about 0.45 + 0.048 of its size from the centre, just inside the
    // border.
    const float a = rng.range(0, kTau), dist = r * rng.range(1.05f, 1.5f), s = r * rng.range(0.05f, 0.13f);
    // A seed for each drop gives it its own outline; the ketchup's seven drops use 13 to 19.
    blob(img, {c.x + std::cos(a) * dist, c.y + std::sin(a) * dist}, s, seed + i + 1, lighten(colour, 0.15f), colour,
         0.1f);
  }
}

void gloss(Image& img, P c, float rx, float ry, float alpha) {
  // The fade is measured by rx, so it reaches zero at the ends of the ellipse's horizontal axis.
  fillEllipse(img, c.x, c.y, rx, ry, Paint::radial(c, rx, hex(0xFFFFFF, alpha), hex(0xFFFFFF, 0)));
}

// A shoe sole turned by `deg`: forefoot and heel with tread bars.
void sole(Image& img, P c, float len, float deg, Rgba centre, Rgba rim) {
  const float a = deg * kTau / 360, ca = std::cos(a), sa = std::sin(a);
  auto local = [&](float px, float py, float& u, float& v) {
    const float dx = px - c.x, dy = py - c.y;
    // Turns the point back instead of turning the shape, so the ellipses can be tested upright: u
    // runs across the sole and v along it, with the forefoot at negative v.
    u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
  };
  const float half = len * 0.5f;
  fillShape(img, c.x - half - 2, c.y - half - 2, c.x + half + 2, c.y + half + 2,
            [&](float px, float py) {
              float u, v;
              local(px, py, u, v);
              const float fore = sdEllipse(u, v, 0, -len * 0.17f, len * 0.2f, len * 0.3f);
              const float heel = sdEllipse(u, v, 0, len * 0.3f, len * 0.15f, len * 0.17f);
              // The smaller distance joins both parts. Forefoot and heel meet at v = 0.13 len and
              // reach 0.47 len either way, which fits the box of half a length.
              return std::min(fore, heel);
            },
            rim);
  fillShape(img, c.x - half, c.y - half, c.x + half, c.y + half,
            [&](float px, float py) {
              float u, v;
              local(px, py, u, v);
              // The half-axes are 0.04 len shorter than those above, which leaves the rim colour
              // as a border.
              const float fore = sdEllipse(u, v, 0, -len * 0.17f, len * 0.16f, len * 0.26f);
              const float heel = sdEllipse(u, v, 0, len * 0.3f, len * 0.11f, len * 0.13f);
              // Negative inside a tread bar. For a length of 100 the bars are 2.4 wide and repeat
              // every 7. Adding len keeps the first argument of fmod positive, as its result takes
              // that sign.
              const float bar = std::fabs(std::fmod(v + len, len * 0.07f) - len * 0.035f) - len * 0.012f;
              // Cuts the bars out of the lighter shape, so the rim colour painted before shows
              // through them.
              return std::max(std::min(fore, heel), -bar);
            },
            centre);
}

}  // namespace

Image ketchupStain(int size) {
  Image img(size, size);
  const P c{size * 0.5f, size * 0.5f};
  const float r = size * 0.3f;
  blob(img, c, r, 11, hex(0xE0452F), hex(0x8C1510));
  droplets(img, c, r, 7, 12, hex(0xA81E16));
  gloss(img, {c.x - r * 0.3f, c.y - r * 0.35f}, r * 0.35f, r * 0.18f, 0.45f);
  return img;
}

Image mudStain(int size) {
  Image img(size, size);
  const P c{size * 0.5f, size * 0.5f};
  const float r = size * 0.3f;
  blob(img, c, r, 21, hex(0x8F6D4A), hex(0x4A331F), 0.24f);
  Rng rng(22);
  for (int i = 0; i < 40; ++i) {
    // The square root spreads the specks evenly over the disc; without it they would crowd at the
    // centre.
    const float a = rng.range(0, kTau), d = r * std::sqrt(rng.next()) * 0.9f;
    fillCircle(img, c.x + std::cos(a) * d, c.y + std::sin(a) * d, rng.range(1.5f, 4), hex(0x3E2A18, 0.7f));
  }
  droplets(img, c, r, 9, 23, hex(0x5A3F27));
  return img;
}

Image feetMarks(int w, int h) {
  Image img(w, h);
  const float len = h * 0.48f;
  // The prints stand at 0.7 and 0.3 of the height, one step apart, and turn slightly in opposite
  // directions.
  sole(img, {w * 0.3f, h * 0.7f}, len, -8, hex(0x7B5A3C, 0.8f), hex(0x4B3522, 0.9f));
  sole(img, {w * 0.7f, h * 0.3f}, len, 6, hex(0x7B5A3C, 0.8f), hex(0x4B3522, 0.9f));
  return img;
}

Image smallPapers(int size) {
  Image img(size, size);
  Rng rng(31);
  const Rgba tints[] = {hex(0xFFFFFF), hex(0xFFF4C2), hex(0xDDEBFF), hex(0xFFE1E8), hex(0xF4F4EE)};
  for (int i = 0; i < 5; ++i) {
    const P c{size * rng.range(0.28f, 0.72f), size * rng.range(0.28f, 0.72f)};
    const float pw = size * rng.range(0.16f, 0.26f), ph = size * rng.range(0.12f, 0.2f), ang = rng.range(-40, 40);
    const auto quad = rotatedRect(c, pw, ph, ang);
    // One tint for each scrap, so the loop must not run past the list.
    const Rgba tint = tints[i];
    fillPolygon(img, quad, Paint::linear(quad[0], quad[2], tint, darken(tint, 0.1f)), 1);
    const float a = ang * kTau / 360;
    if (i % 2 == 0)
      for (int l = 1; l < 4; ++l) {  // ruled lines
        // The lines lie a quarter of the height apart around the middle: for ph = 40 at -10, 0 and
        // 10. They run along u and are shifted along n.
        const float off = -ph * 0.5f + l * ph / 4;
        const P u{std::cos(a), std::sin(a)}, n{-std::sin(a), std::cos(a)};
        strokeLine(img, {c.x - u.x * pw * 0.4f + n.x * off, c.y - u.y * pw * 0.4f + n.y * off},
                   {c.x + u.x * pw * 0.4f + n.x * off, c.y + u.y * pw * 0.4f + n.y * off}, 1.5f, hex(0x7FA7D9, 0.8f));
      }
    strokeLine(img, quad[0], quad[2], 1.2f, hex(0x000000, 0.12f));  // a fold
  }
  addDropShadow(img, 2, 3, 3, 0.35f);
  return img;
}

Image soapFoam(int size) {
  Image img(size, size);
  Rng rng(41);
  const P c{size * 0.5f, size * 0.5f};
  for (int i = 0; i < 70; ++i) {
    const float a = rng.range(0, kTau), d = size * 0.32f * std::sqrt(rng.next());
    const P p{c.x + std::cos(a) * d, c.y + std::sin(a) * d};
    // Bubbles shrink away from the centre: the factor is 1 in the middle and 0.36 at the foam's
    // limit of 0.32 of the size.
    const float r = size * rng.range(0.035f, 0.09f) * (1 - d / (size * 0.5f));
    // The darker disc is 1.2 pixels larger, so an outline separates the bubble from those already
    // painted.
    fillCircle(img, p.x, p.y, r + 1.2f, hex(0xB9C9D6, 0.9f));
    fillCircle(img, p.x, p.y, r, Paint::radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.3f, hex(0xFFFFFF), hex(0xDCE8F2)));
    fillCircle(img, p.x - r * 0.35f, p.y - r * 0.35f, r * 0.22f, hex(0xFFFFFF));
  }
  for (int i = 0; i < 10; ++i) {  // a few loose bubbles
    // Starts beyond the foam's 0.32 and ends at 0.46 + 0.03 of the size, still inside the picture.
    const float a = rng.range(0, kTau), d = size * rng.range(0.36f, 0.46f), r = size * rng.range(0.015f, 0.03f);
    const P p{c.x + std::cos(a) * d, c.y + std::sin(a) * d};
    strokeCircle(img, p.x, p.y, r, 1.5f, hex(0xE8F4FF, 0.9f));
    fillCircle(img, p.x - r * 0.35f, p.y - r * 0.35f, r * 0.3f, hex(0xFFFFFF, 0.9f));
  }
  addDropShadow(img, 0, 3, 4, 0.25f);
  return img;
}

Image waste(WasteKind kind, std::uint32_t seed, int size) {
  Image img(size, size);
  // Mixing in the kind gives pieces with the same seed different sequences. The picture depends on
  // the order of the draws, so an added one changes what follows it.
  Rng rng(seed * 131 + static_cast<std::uint32_t>(kind));
  const float s = size, m = s * 0.5f;
  const P c{m, m};
  switch (kind) {
    case WasteKind::PaperBall: {
      const float r = s * 0.3f;
      std::vector<P> outline;
      for (int k = 0; k < 14; ++k) {
        const float a = k * kTau / 14;
        outline.push_back({c.x + std::cos(a) * r * rng.range(0.85f, 1.05f), c.y + std::sin(a) * r * rng.range(0.85f, 1.05f)});
      }
      fillPolygon(img, outline, Paint::radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.6f, hex(0xFFFFFF), hex(0xB8BCC4)), 2);
      for (int k = 0; k < 7; ++k) {
        const P a{c.x + rng.range(-0.7f, 0.7f) * r, c.y + rng.range(-0.7f, 0.7f) * r};
        const P mid{a.x + rng.range(-0.4f, 0.4f) * r, a.y + rng.range(-0.4f, 0.4f) * r};
        const P b{mid.x + rng.range(-0.4f, 0.4f) * r, mid.y + rng.range(-0.4f, 0.4f) * r};
        const P line[3] = {a, mid, b};
        strokePolyline(img, line, 1.6f, hex(0x8A909C, 0.7f));
      }
      break;
    }
    case WasteKind::Crumbs:
      for (int k = 0; k < 7; ++k) {
        const P p{c.x + rng.range(-0.3f, 0.3f) * s, c.y + rng.range(-0.3f, 0.3f) * s};
        const float r = s * rng.range(0.04f, 0.09f);
        std::vector<P> pts;
        for (int j = 0; j < 6; ++j) {
          // The shift stays below half the step between corners, about 0.52, so they keep their
          // order and the outline does not cross itself.
          const float a = j * kTau / 6 + rng.range(-0.3f, 0.3f);
          pts.push_back({p.x + std::cos(a) * r * rng.range(0.7f, 1.1f), p.y + std::sin(a) * r * rng.range(0.7f, 1.1f)});
        }
        fillPolygon(img, pts, Paint::radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.5f, hex(0xE6B36A), hex(0xA8692E)), 1);
      }
      break;
    case WasteKind::Leaf: {
      const float ang = rng.range(0, kTau), len = s * 0.36f;
      const P u{std::cos(ang), std::sin(ang)}, n{-u.y, u.x};
      std::vector<P> pts;
      for (int k = 0; k <= 12; ++k) {
        // The sine makes the width zero at both ends and 0.42 len in the middle.
        const float t = k / 12.0f, wdt = std::sin(t * 3.14159f) * len * 0.42f;
        pts.push_back({c.x + u.x * (t - 0.5f) * 2 * len + n.x * wdt, c.y + u.y * (t - 0.5f) * 2 * len + n.y * wdt});
      }
      // Comes back along the other side without the two ends, which the first loop has already
      // placed. That keeps pts[0] the base and pts[12] the tip for the gradient below.
      for (int k = 11; k > 0; --k) {
        const float t = k / 12.0f, wdt = std::sin(t * 3.14159f) * len * 0.42f;
        pts.push_back({c.x + u.x * (t - 0.5f) * 2 * len - n.x * wdt, c.y + u.y * (t - 0.5f) * 2 * len - n.y * wdt});
      }
      const bool autumn = rng.next() < 0.5f;
      const Rgba tip = autumn ? hex(0xE8892B) : hex(0x7DBA4A), base = autumn ? hex(0xB8481F) : hex(0x3F7F35);
      fillPolygon(img, pts, Paint::linear(pts[0], pts[12], base, tip));
      // The stalk starts beyond the blade, which ends at len, and the midrib stops short of the
      // tip.
      const P a{c.x - u.x * len * 1.25f, c.y - u.y * len * 1.25f}, b{c.x + u.x * len * 0.9f, c.y + u.y * len * 0.9f};
      strokeLine(img, a, b, 2.2f, darken(base, 0.25f));
      for (int k = 1; k <= 3; ++k)
        for (int sgn = -1; sgn <= 1; sgn += 2) {
          // Side veins leave the midrib in pairs at -0.2, 0.2 and 0.6 of len.
          const float t = -0.6f + k * 0.4f;
          const P from{c.x + u.x * t * len, c.y + u.y * t * len};
          strokeLine(img, from, {from.x + (u.x * 0.35f + n.x * sgn * 0.3f) * len, from.y + (u.y * 0.35f + n.y * sgn * 0.3f) * len},
                     1.3f, darken(base, 0.2f));
        }
      break;
    }
    case WasteKind::Shard: {  // a jagged piece of bottle glass: dark outline, a facet, a bright edge
      std::vector<P> pts;
      const int n = 4 + rng.below(2);
      for (int k = 0; k < n; ++k) {
        const float a = k * kTau / n + rng.range(-0.35f, 0.35f);
        // Even corners reach far out and odd ones stay close, which gives the jagged shape.
        const float r = s * (k % 2 ? rng.range(0.16f, 0.24f) : rng.range(0.3f, 0.4f));
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
      }
      fillPolygon(img, pts, hex(0x1F5A3A, 0.9f), 2.5f);
      fillPolygon(img, pts, Paint::linear(pts[0], pts[n / 2], hex(0x9FE3B8, 0.9f), hex(0x3C9A66, 0.9f)));
      const P facet[3] = {pts[0], pts[1], c};
      fillPolygon(img, facet, hex(0xFFFFFF, 0.3f));
      strokeLine(img, pts[0], pts[1], 3, hex(0xFFFFFF, 0.95f));
      break;
    }
    case WasteKind::Wrapper: {
      const Rgba colours[] = {hex(0xE84A5F), hex(0x3FA7D6), hex(0xF7B538), hex(0x8E5CC4)};
      const Rgba col = colours[rng.below(4)];
      const float ang = rng.range(-30, 30), rw = s * 0.2f, rh = s * 0.13f;
      const float a = ang * kTau / 360;
      const P u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
      for (int sgn = -1; sgn <= 1; sgn += 2) {
        // The ends start at 0.8 rw, under the body, which reaches 0.9 rw and is painted later to
        // hide the joint. For s = 110 that is 17.6 against 19.8 pixels.
        const P base{c.x + u.x * sgn * rw * 0.8f, c.y + u.y * sgn * rw * 0.8f};
        const P tipA{base.x + u.x * sgn * rw + n.x * rh, base.y + u.y * sgn * rw + n.y * rh};
        const P tipB{base.x + u.x * sgn * rw - n.x * rh, base.y + u.y * sgn * rw - n.y * rh};
        const P tri[3] = {base, tipA, tipB};
        fillPolygon(img, tri, darken(col, 0.15f), 1.5f);
      }
      fillPolygon(img, rotatedRect(c, rw * 1.8f, rh * 1.6f, ang), Paint::linear({c.x, c.y - rh}, {c.x, c.y + rh}, lighten(col, 0.3f), col), 3);
      for (int k = -1; k <= 1; ++k)
        strokeLine(img, {c.x + u.x * k * rw * 0.5f - n.x * rh * 0.7f, c.y + u.y * k * rw * 0.5f - n.y * rh * 0.7f},
                   {c.x + u.x * k * rw * 0.5f + n.x * rh * 0.7f, c.y + u.y * k * rw * 0.5f + n.y * rh * 0.7f}, 3,
                   hex(0xFFFFFF, 0.6f));
      break;
    }
  }
  // Added once the piece is finished, so that the shadow belongs to the whole of it.
  addDropShadow(img, 2, 4, 3, 0.4f);
  return img;
}

}  // namespace art
