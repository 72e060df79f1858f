#pragma once
// RGBA8 pictures and the anti-aliased drawing primitives every procedural picture is built from.
// Shapes are drawn through signed distance functions: a pixel's coverage is how far its centre
// lies inside the edge, which gives smooth edges at any size without supersampling.
#include <cstdint>
#include <span>
#include <vector>

#include "art/rows.h"

namespace art {

// Row 0 first, 4 bytes per pixel, straight (not premultiplied) alpha.
struct Image {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  Image() = default;
  Image(int width, int height);
  std::uint8_t* px(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
  const std::uint8_t* px(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

// Colour with float channels in 0..1, straight alpha.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// Colour helpers are inline: per-pixel loops call them millions of times.
inline Rgba hex(std::uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}
inline Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Rgba lighten(Rgba c, float t) { return mix(c, {1, 1, 1, c.a}, t); }  // towards white
inline Rgba darken(Rgba c, float t) { return mix(c, {0, 0, 0, c.a}, t); }   // towards black
inline Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

struct P {
  float x = 0, y = 0;
};

// What a shape is filled with: one colour or a two-colour gradient.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Rgba c0, c1;
  P p0, p1;     // linear: from p0 (c0) to p1 (c1); radial: p0 is the centre
  float r = 1;  // radial radius (c1 at and beyond)
  Paint(Rgba c) : c0(c), c1(c) {}  // a plain colour is a paint, so calls can pass one directly
  static Paint linear(P from, P to, Rgba a, Rgba b);
  static Paint radial(P centre, float radius, Rgba inner, Rgba outer);
  Rgba at(float x, float y) const;
};

// A parabolic sine, within 6% of the real one and several times cheaper: for per-pixel bands,
// grain and highlights where the exact curve does not show.
inline float fastSin(float x) {
  float t = x * 0.15915494f;
  t -= static_cast<float>(static_cast<int>(t + (t >= 0 ? 0.5f : -0.5f)));
  t *= 2;
  return 4 * t * (1 - (t < 0 ? -t : t));
}
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Source-over of a straight-alpha colour whose alpha already includes coverage. Inline: every
// primitive ends here once per covered pixel.
inline void blendPixel(Image& img, int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h || c.a <= 0) return;
  std::uint8_t* p = img.px(x, y);
  const float sa = c.a > 1 ? 1 : c.a;
  auto byte = [](float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); };
  if (sa >= 1 || p[3] == 0) {
    p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = byte(sa);
    return;
  }
  if (p[3] == 255) {
    const float k = 255.0f * sa, kd = 1 - sa;
    p[0] = static_cast<std::uint8_t>(clamp01(c.r) * k + p[0] * kd + 0.5f);
    p[1] = static_cast<std::uint8_t>(clamp01(c.g) * k + p[1] * kd + 0.5f);
    p[2] = static_cast<std::uint8_t>(clamp01(c.b) * k + p[2] * kd + 0.5f);
    return;
  }
  const float da = p[3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  const float kd = da * (1 - sa) / 255.0f;
  p[0] = byte((c.r * sa + p[0] * kd) / oa);
  p[1] = byte((c.g * sa + p[1] * kd) / oa);
  p[2] = byte((c.b * sa + p[2] * kd) / oa);
  p[3] = byte(oa);
}
void fill(Image& img, Rgba c);

// Fills every pixel whose centre lies inside `dist` (negative inside, in pixels) within the
// bounding box [x0,x1) x [y0,y1), with one pixel of anti-aliased edge. The box is walked in 8 x 8
// blocks: a block whose centre is farther from the edge than `lipschitz` times its half-diagonal is
// wholly inside or outside, so only blocks near the edge evaluate the distance per pixel. Exact
// distances have a lipschitz bound of 1; approximate ones must pass a larger bound.
// Shapes covering fewer pixels are filled on the calling thread: starting threads would cost more.
inline constexpr long kParallelShapeArea = 160 * 160;
template <class Dist>
void fillShape(Image& img, float x0, float y0, float x1, float y1, const Dist& dist, const Paint& paint,
               float opacity = 1, float lipschitz = 1) {
  constexpr int kBlock = 8;
  const int ix0 = x0 < 0 ? 0 : static_cast<int>(x0), iy0 = y0 < 0 ? 0 : static_cast<int>(y0);
  const int ix1 = x1 + 1 > img.w ? img.w : static_cast<int>(x1 + 1);
  const int iy1 = y1 + 1 > img.h ? img.h : static_cast<int>(y1 + 1);
  const float reach = lipschitz * kBlock * 0.7072f + 1;
  // Opaque solid paint is stored directly wherever a pixel is fully covered.
  const bool opaque = paint.kind == Paint::Kind::Solid && paint.c0.a * opacity >= 1;
  const std::uint8_t solid[4] = {static_cast<std::uint8_t>(clamp01(paint.c0.r) * 255 + 0.5f),
                                 static_cast<std::uint8_t>(clamp01(paint.c0.g) * 255 + 0.5f),
                                 static_cast<std::uint8_t>(clamp01(paint.c0.b) * 255 + 0.5f), 255};
  auto blockRow = [&](int block) {
    const int by = iy0 + block * kBlock, ey = by + kBlock < iy1 ? by + kBlock : iy1;
    for (int bx = ix0; bx < ix1; bx += kBlock) {
      const int ex = bx + kBlock < ix1 ? bx + kBlock : ix1;
      const float centre = dist(bx + kBlock * 0.5f, by + kBlock * 0.5f);
      if (centre > reach) continue;
      const bool inside = centre < -reach;
      for (int y = by; y < ey; ++y)
        for (int x = bx; x < ex; ++x) {
          const float px = x + 0.5f, py = y + 0.5f;
          float cover = 1;
          if (!inside) {
            const float d = dist(px, py);
            if (d >= 0.5f) continue;
            cover = d <= -0.5f ? 1.0f : 0.5f - d;
          }
          if (opaque && cover >= 1) {
            std::uint8_t* p = img.px(x, y);
            p[0] = solid[0], p[1] = solid[1], p[2] = solid[2], p[3] = 255;
            continue;
          }
          Rgba c = paint.at(px, py);
          c.a *= cover * opacity;
          blendPixel(img, x, y, c);
        }
    }
  };
  // Each row of blocks writes only its own pixels, so large shapes are filled row-parallel.
  const int blockRows = iy1 > iy0 ? (iy1 - iy0 + kBlock - 1) / kBlock : 0;
  const long area = ix1 > ix0 ? static_cast<long>(ix1 - ix0) * (iy1 - iy0) : 0;
  if (area < kParallelShapeArea) {
    for (int block = 0; block < blockRows; ++block) blockRow(block);
  } else {
    forRows(0, blockRows, blockRow, 0);
  }
}

// Signed distances (negative inside).
float sdCircle(float px, float py, float cx, float cy, float r);
float sdEllipse(float px, float py, float cx, float cy, float rx, float ry);
float sdRoundRect(float px, float py, float x, float y, float w, float h, float radius);
float sdSegment(float px, float py, P a, P b);
float sdPolygon(float px, float py, std::span<const P> pts);
// The signed distance to one polygon measured at many points, for large shapes: the same value as
// sdPolygon, sooner, as each cell of a grid over the polygon knows the few edges that can be
// nearest to its points and the few that can cross its rows.
class PolygonDistance {
 public:
  explicit PolygonDistance(std::vector<P> pts);
  float operator()(float px, float py) const;

 private:
  static constexpr float kCell = 16, kMargin = 32;
  std::vector<P> v_;
  float ox_ = 0, oy_ = 0;
  int cols_ = 0, rows_ = 0;
  std::vector<std::uint16_t> near_, crossing_;        // edge i runs from v_[i] to the one before
  std::vector<std::uint32_t> nearStart_, crossingStart_;  // by cell, by band of rows
};

void fillRect(Image& img, float x, float y, float w, float h, const Paint& paint, float opacity = 1);
void fillRoundRect(Image& img, float x, float y, float w, float h, float radius, const Paint& paint,
                   float opacity = 1);
void fillCircle(Image& img, float cx, float cy, float r, const Paint& paint, float opacity = 1);
void fillEllipse(Image& img, float cx, float cy, float rx, float ry, const Paint& paint, float opacity = 1);
// `round` grows the polygon by that many pixels with rounded corners.
void fillPolygon(Image& img, std::span<const P> pts, const Paint& paint, float round = 0, float opacity = 1);
void strokeLine(Image& img, P a, P b, float width, const Paint& paint, float opacity = 1);
void strokePolyline(Image& img, std::span<const P> pts, float width, const Paint& paint, float opacity = 1);
void strokeCircle(Image& img, float cx, float cy, float r, float width, const Paint& paint, float opacity = 1);
void strokeRoundRect(Image& img, float x, float y, float w, float h, float radius, float width,
                     const Paint& paint, float opacity = 1);

// Point sets for common outlines.
std::vector<P> regularPolygon(P centre, float radius, int sides, float rotationDeg = 0);
std::vector<P> starPoints(P centre, float outer, float inner, int points, float rotationDeg = -90);
std::vector<P> rotatedRect(P centre, float w, float h, float rotationDeg);

// Three box blurs of the given radius, on premultiplied colour so edges do not darken.
void blur(Image& img, int radius);
// Multiplies every pixel's alpha (and keeps colour) by `opacity`.
void fade(Image& img, float opacity);
// A picture twice the size, bilinearly interpolated: for soft backgrounds drawn at half resolution.
Image upscale2x(const Image& src);
// Draws `src` over `dst` with its top-left corner at (x, y).
void blendOver(Image& dst, const Image& src, int x, int y, float opacity = 1);
// Puts a soft shadow of the picture's own silhouette beneath it, offset by (dx, dy).
void addDropShadow(Image& img, int dx, int dy, int blurRadius, float opacity);

// A 64-bit FNV-1a hash of the size and every byte: for telling whether two pictures are the same.
std::uint64_t pictureHash(const Image& img);

}  // namespace art
