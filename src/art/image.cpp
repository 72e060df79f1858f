/*
 * Draws shapes, gradients, blurs and shadows into RGBA8 pictures. Each shape function builds a
 * bounding box and a signed distance, and hands both to fillShape, which finds each pixel's
 * coverage, asks Paint::at for the colour and blends it in. Strokes reuse the same distances, less
 * half the line width. Blurs work on float planes instead: blur premultiplies and divides back,
 * while addDropShadow blurs alpha alone and then lays the picture over the result. Drawing changes
 * the image in place, so the order of calls is the order of the layers.
 */
#include "art/image.h"

#include "art/rows.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
float length(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

// Sizes below 1 become 1, so px(0, 0) exists in a picture built here. The buffer is sized from w
// and h, not from the arguments, which relies on both being declared before rgba. All bytes start
// at zero, and blendPixel stores colours directly on such transparent pixels.
Image::Image(int width, int height)
    : w(std::max(1, width)), h(std::max(1, height)), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

Paint Paint::linear(P from, P to, Rgba a, Rgba b) {
  Paint p(a);
  p.kind = Kind::Linear;
  p.c1 = b;
  p.p0 = from;
  p.p1 = to;
  return p;
}

Paint Paint::radial(P centre, float radius, Rgba inner, Rgba outer) {
  Paint p(inner);
  p.kind = Kind::Radial;
  p.c1 = outer;
  p.p0 = centre;
  p.r = radius;
  return p;
}

Rgba Paint::at(float x, float y) const {
  switch (kind) {
    case Kind::Solid:
      return c0;
    case Kind::Linear: {
      const float dx = p1.x - p0.x, dy = p1.y - p0.y;
      const float len2 = dx * dx + dy * dy;
      // Projects the point onto the line from p0 to p1, giving its share of the way. From (0, 0)
      // to (0, 200), a point at y = 50 gives 50 * 200 / 40000 = 0.25, whatever its x. Equal end
      // points would divide by zero, so they give c0 everywhere.
      const float t = len2 > 0 ? ((x - p0.x) * dx + (y - p0.y) * dy) / len2 : 0;
      return mix(c0, c1, clamp01(t));
    }
    case Kind::Radial: {
      const float d = length(x - p0.x, y - p0.y);
      return mix(c0, c1, clamp01(d / r));
    }
  }
  return c0;
}

void fill(Image& img, Rgba c) {
  // Overwrites alpha as well as colour, without blending. Adding 0.5 before the cast rounds to
  // nearest: a channel of 0.5 gives 128.
  const std::uint8_t v[4] = {static_cast<std::uint8_t>(clamp01(c.r) * 255 + 0.5f),
                             static_cast<std::uint8_t>(clamp01(c.g) * 255 + 0.5f),
                             static_cast<std::uint8_t>(clamp01(c.b) * 255 + 0.5f),
                             static_cast<std::uint8_t>(clamp01(c.a) * 255 + 0.5f)};
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) std::copy(v, v + 4, img.rgba.begin() + i);
}

float sdCircle(float px, float py, float cx, float cy, float r) { return length(px - cx, py - cy) - r; }

float sdEllipse(float px, float py, float cx, float cy, float rx, float ry) {
  const float dx = px - cx, dy = py - cy;
  // k0 is the point's distance from the centre in units of the radii, so it is 1 on the edge;
  // dividing by k1 turns that back into pixels. With radii 20 and 10, a point 30 to the right has
  // k0 = 1.5 and k1 = 0.075, so the result is 1.5 * 0.5 / 0.075 = 10.
  const float k0 = length(dx / rx, dy / ry);
  const float k1 = length(dx / (rx * rx), dy / (ry * ry));
  // At the centre k1 is zero and the division impossible; the nearest edge is then the smaller
  // radius away.
  if (k1 <= 0) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

float sdRoundRect(float px, float py, float x, float y, float w, float h, float radius) {
  // A radius above half the shorter side would make the inner half extents below negative;
  // limiting it turns such a shape into a pill or a circle.
  radius = std::min(radius, std::min(w, h) * 0.5f);
  // Symmetry folds the point into one quadrant, measured from the corner of the rectangle left
  // after shrinking each side by the radius.
  const float qx = std::fabs(px - (x + w * 0.5f)) - (w * 0.5f - radius);
  const float qy = std::fabs(py - (y + h * 0.5f)) - (h * 0.5f - radius);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // The length counts outside that inner rectangle, the min term inside it. For a 40 x 20 box of
  // radius 5, the centre has qx = -15 and qy = -5, which gives 0 - 5 - 5 = -10, half the height.
  return length(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float sdSegment(float px, float py, P a, P b) {
  const float ex = b.x - a.x, ey = b.y - a.y, wx = px - a.x, wy = py - a.y;
  const float len2 = ex * ex + ey * ey;
  // Clamping keeps the nearest point between the ends, which gives strokes their round caps. A
  // segment of no length counts as the point a, so it strokes as a dot.
  const float t = len2 > 0 ? clamp01((wx * ex + wy * ey) / len2) : 0;
  return length(wx - ex * t, wy - ey * t);
}

namespace {

// The squared distance from p to the edge from a to b, and whether the edge crosses p's row to
// the right of p: the two steps of sdPolygon, shared so that PolygonDistance rounds alike.
inline float edgeDistanceSq(float px, float py, P a, P b) {
  const float ex = b.x - a.x, ey = b.y - a.y;
  const float wx = px - a.x, wy = py - a.y;
  const float len2 = ex * ex + ey * ey;
  const float t = len2 > 0 ? clamp01((wx * ex + wy * ey) / len2) : 0;
  const float bx = wx - ex * t, by = wy - ey * t;
  return bx * bx + by * by;
}

inline bool crossesRow(float px, float py, P a, P b) {
  // Equal flags mean that p's row lies in the edge's half-open span of rows: the lower y counts,
  // the higher does not. A vertex exactly on the row is thus not counted twice where the outline
  // passes through it, and a horizontal edge never crosses.
  const bool c1 = py >= a.y, c2 = py < b.y;
  if (c1 != c2) return false;
  // Tells without a division whether the crossing lies right of p; the sign flips for edges
  // running towards smaller y, hence the comparison with c1. For the edge (10, 0) to (10, 20) and
  // p = (4, 5), 0 > -120 holds and c1 is true, so it crosses.
  const bool c3 = (b.x - a.x) * (py - a.y) > (b.y - a.y) * (px - a.x);
  return c1 == c3;
}

}  // namespace

float sdPolygon(float px, float py, std::span<const P> v) {
  const std::size_t n = v.size();
  // Too few points enclose nothing; the huge distance reads as far outside, so nothing is drawn.
  if (n < 3) return 1e9f;
  float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
  float s = 1;
  // j trails i by one and starts at the last point, which closes the outline. Each crossing flips
  // the sign, so an odd count means inside, whichever way the points run.
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    d = std::min(d, edgeDistanceSq(px, py, v[i], v[j]));
    if (crossesRow(px, py, v[i], v[j])) s = -s;
  }
  return s * std::sqrt(d);
}

// Keeps its own points, so the caller's list may go away. With fewer than three, the grid stays at
// 0 x 0 and each query falls through to sdPolygon. Edge numbers are stored in 16 bits, so a
// polygon may have at most 65536 points.
PolygonDistance::PolygonDistance(std::vector<P> pts) : v_(std::move(pts)) {
  const std::size_t n = v_.size();
  if (n < 3) return;
  float x0 = v_[0].x, x1 = x0, y0 = v_[0].y, y1 = y0;
  for (const P& p : v_) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  ox_ = x0 - kMargin, oy_ = y0 - kMargin;
  // The extra cell covers the remainder the cast drops: a polygon 100 wide needs 164 pixels with
  // its margins, 10.25 cells, and gets 11.
  cols_ = static_cast<int>((x1 - x0 + 2 * kMargin) / kCell) + 1;
  rows_ = static_cast<int>((y1 - y0 + 2 * kMargin) / kCell) + 1;
  // A cell keeps the edges that can be the nearest to one of its points: those no farther from its
  // centre than the nearest one is plus twice its half diagonal, with a pixel to spare for rounding.
  const float half = kCell * 0.7072f;
  // The lists of all cells lie end to end in near_; cell c owns the entries from nearStart_[c] up
  // to nearStart_[c + 1]. Cells must therefore be visited in the order of the index cy * cols_ +
  // cx that operator() uses.
  nearStart_.push_back(0);
  std::vector<float> away(n);
  for (int cy = 0; cy < rows_; ++cy)
    for (int cx = 0; cx < cols_; ++cx) {
      const float px = ox_ + (cx + 0.5f) * kCell, py = oy_ + (cy + 0.5f) * kCell;
      float nearest = 1e30f;
      for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i)
        nearest = std::min(nearest, away[i] = std::sqrt(edgeDistanceSq(px, py, v_[i], v_[j])));
      // Moving from the centre to another point of the cell changes each distance by at most the
      // half diagonal, so the nearest edge may gain that much while a rival loses it. With the
      // nearest at 5, edges up to about 28.6 are kept.
      for (std::size_t i = 0; i < n; ++i)
        if (away[i] <= nearest + 2 * half + 1) near_.push_back(static_cast<std::uint16_t>(i));
      nearStart_.push_back(static_cast<std::uint32_t>(near_.size()));
    }
  // A band of rows keeps the edges reaching into it, the only ones that can cross one of its rows.
  crossingStart_.push_back(0);
  for (int cy = 0; cy < rows_; ++cy) {
    // The band is widened by a pixel above and below, so rounding cannot drop an edge that just
    // touches it.
    const float top = oy_ + cy * kCell - 1, bottom = top + kCell + 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i)
      if (std::min(v_[i].y, v_[j].y) <= bottom && std::max(v_[i].y, v_[j].y) >= top)
        crossing_.push_back(static_cast<std::uint16_t>(i));
    crossingStart_.push_back(static_cast<std::uint32_t>(crossing_.size()));
  }
}

float PolygonDistance::operator()(float px, float py) const {
  const float fx = (px - ox_) / kCell, fy = (py - oy_) / kCell;
  // Points off the grid take the full search. The negated test also sends NaN there, before the
  // casts to int below.
  if (!(fx >= 0 && fy >= 0 && fx < cols_ && fy < rows_)) return sdPolygon(px, py, v_);
  const int cx = static_cast<int>(fx), cy = static_cast<int>(fy), cell = cy * cols_ + cx;
  const std::size_t n = v_.size();
  auto previous = [&](std::size_t i) { return i ? i - 1 : n - 1; };
  // Starts from the first vertex as sdPolygon does, so both take the minimum from the same value.
  float d = (px - v_[0].x) * (px - v_[0].x) + (py - v_[0].y) * (py - v_[0].y);
  for (std::uint32_t k = nearStart_[cell]; k < nearStart_[cell + 1]; ++k)
    d = std::min(d, edgeDistanceSq(px, py, v_[near_[k]], v_[previous(near_[k])]));
  float s = 1;
  for (std::uint32_t k = crossingStart_[cy]; k < crossingStart_[cy + 1]; ++k)
    if (crossesRow(px, py, v_[crossing_[k]], v_[previous(crossing_[k])])) s = -s;
  return s * std::sqrt(d);
}

void fillRect(Image& img, float x, float y, float w, float h, const Paint& paint, float opacity) {
  fillRoundRect(img, x, y, w, h, 0, paint, opacity);
}

void fillRoundRect(Image& img, float x, float y, float w, float h, float radius, const Paint& paint,
                   float opacity) {
  // The extra pixel around the box leaves room for the soft edge, which reaches half a pixel
  // beyond the shape.
  fillShape(img, x - 1, y - 1, x + w + 1, y + h + 1,
            [&](float px, float py) { return sdRoundRect(px, py, x, y, w, h, radius); }, paint, opacity);
}

void fillCircle(Image& img, float cx, float cy, float r, const Paint& paint, float opacity) {
  fillShape(img, cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1,
            [&](float px, float py) { return sdCircle(px, py, cx, cy, r); }, paint, opacity);
}

void fillEllipse(Image& img, float cx, float cy, float rx, float ry, const Paint& paint, float opacity) {
  // sdEllipse divides by both radii, so flat ellipses must stop here.
  if (rx <= 0 || ry <= 0) return;
  fillShape(img, cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1,
            [&](float px, float py) { return sdEllipse(px, py, cx, cy, rx, ry); }, paint, opacity);
}

void fillPolygon(Image& img, std::span<const P> pts, const Paint& paint, float round, float opacity) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (const P& p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const float m = round + 1;
  // Subtracting `round` moves the edge outwards by that much, and the box grows with it.
  fillShape(img, x0 - m, y0 - m, x1 + m, y1 + m,
            [&](float px, float py) { return sdPolygon(px, py, pts) - round; }, paint, opacity);
}

void strokeLine(Image& img, P a, P b, float width, const Paint& paint, float opacity) {
  const float r = width * 0.5f;
  fillShape(img, std::min(a.x, b.x) - r - 1, std::min(a.y, b.y) - r - 1, std::max(a.x, b.x) + r + 1,
            std::max(a.y, b.y) + r + 1, [&](float px, float py) { return sdSegment(px, py, a, b) - r; }, paint,
            opacity);
}

void strokePolyline(Image& img, std::span<const P> pts, float width, const Paint& paint, float opacity) {
  if (pts.size() < 2) return;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (const P& p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const float r = width * 0.5f;
  // Segments are looked up by bands of rows: a point measures only those within `near` of its
  // band, and reads as `near` away from the others. fillShape tells no difference: it skips every
  // point farther than its block reach (under 8 pixels) beyond the stroke's edge.
  constexpr float kBand = 8;
  const float near = r + 9, top = y0 - r - 1;
  const int bands = static_cast<int>((y1 + r + 1 - top) / kBand) + 1;
  std::vector<std::vector<std::size_t>> byBand(static_cast<std::size_t>(bands));
  for (std::size_t i = 1; i < pts.size(); ++i) {
    // A segment is entered in each band from which it could be nearer than `near`. With width 4
    // and the topmost point at y = 0, near is 11 and top is -3; a segment from y = 40 to 50 gets
    // lo = 32 and hi = 64, so bands 4 to 8.
    const float lo = std::min(pts[i - 1].y, pts[i].y) - near - top, hi = std::max(pts[i - 1].y, pts[i].y) + near - top;
    const int from = std::max(0, static_cast<int>(lo / kBand)), to = std::min(bands - 1, static_cast<int>(hi / kBand));
    for (int b = from; b <= to; ++b) byBand[static_cast<std::size_t>(b)].push_back(i);
  }
  // The whole line is one shape, the minimum over its segments, so translucent paint is blended
  // once per pixel even where segments meet or overlap.
  fillShape(img, x0 - r - 1, y0 - r - 1, x1 + r + 1, y1 + r + 1,
            [&](float px, float py) {
              // fillShape also measures at the centres of blocks cut off by the box, which can lie
              // past the last band, hence the clamp.
              const int band = std::clamp(static_cast<int>((py - top) / kBand), 0, bands - 1);
              float d = near;
              for (const std::size_t i : byBand[static_cast<std::size_t>(band)])
                d = std::min(d, sdSegment(px, py, pts[i - 1], pts[i]));
              return d - r;
            },
            paint, opacity);
}

void strokeCircle(Image& img, float cx, float cy, float r, float width, const Paint& paint, float opacity) {
  const float m = r + width * 0.5f + 1;
  // The absolute value measures from the circle's line to either side: radius 20 and width 4 cover
  // the ring from 18 to 22.
  fillShape(img, cx - m, cy - m, cx + m, cy + m,
            [&](float px, float py) { return std::fabs(sdCircle(px, py, cx, cy, r)) - width * 0.5f; }, paint,
            opacity);
}

void strokeRoundRect(Image& img, float x, float y, float w, float h, float radius, float width,
                     const Paint& paint, float opacity) {
  const float m = width * 0.5f + 1;
  fillShape(img, x - m, y - m, x + w + m, y + h + m,
            [&](float px, float py) { return std::fabs(sdRoundRect(px, py, x, y, w, h, radius)) - width * 0.5f; },
            paint, opacity);
}

std::vector<P> regularPolygon(P c, float radius, int sides, float rotationDeg) {
  std::vector<P> pts;
  const float rot = rotationDeg * 3.14159265f / 180;
  for (int i = 0; i < sides; ++i) {
    const float a = rot + 6.2831853f * i / sides;
    pts.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
  }
  return pts;
}

std::vector<P> starPoints(P c, float outer, float inner, int points, float rotationDeg) {
  std::vector<P> pts;
  const float rot = rotationDeg * 3.14159265f / 180;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner points alternate, so the step is half a point's share: five points give ten
    // vertices 36 degrees apart. The default rotation of -90 puts the first outer point at the
    // smallest y, the top.
    const float a = rot + 3.14159265f * i / points;
    const float r = i % 2 ? inner : outer;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return pts;
}

std::vector<P> rotatedRect(P c, float w, float h, float rotationDeg) {
  const float a = rotationDeg * 3.14159265f / 180, ca = std::cos(a), sa = std::sin(a);
  std::vector<P> pts;
  // The corners go around the rectangle in order, so the outline does not cross itself once turned
  // about the centre.
  const float hx[4] = {-w / 2, w / 2, w / 2, -w / 2}, hy[4] = {-h / 2, -h / 2, h / 2, h / 2};
  for (int i = 0; i < 4; ++i) pts.push_back({c.x + hx[i] * ca - hy[i] * sa, c.y + hx[i] * sa + hy[i] * ca});
  return pts;
}

namespace {

// One box average of radius r along a line of n values `stride` apart, edges clamped.
void boxLine(float* line, int n, int stride, int r) {
  // Results are written over the line itself, so the window reads from a copy. Each thread keeps
  // its own buffer, which spares an allocation per line.
  thread_local std::vector<float> padded;
  padded.resize(static_cast<std::size_t>(n + 2 * r + 1));
  for (int i = 0; i < n + 2 * r + 1; ++i) padded[i] = line[static_cast<std::size_t>(std::clamp(i - r, 0, n - 1)) * stride];
  const float inv = 1.0f / (2 * r + 1);
  float sum = 0;
  // The sum slides, so the cost does not depend on the radius. For 0, 3, 6 and r = 1, padded is 0,
  // 0, 3, 6, 6, 6; the sums 3, 9, 15 give 1, 3, 5. The last slide reads one value past the final
  // window, hence the extra element.
  for (int i = 0; i <= 2 * r; ++i) sum += padded[i];
  for (int i = 0; i < n; ++i) {
    line[static_cast<std::size_t>(i) * stride] = sum * inv;
    sum += padded[i + 2 * r + 1] - padded[i];
  }
}

// Three box passes each way approximate a gaussian; every row, then every column, is a line of
// its own, so each pass runs line-parallel over all planes at once.
void blurPlanes(std::span<std::vector<float>> planes, int w, int h, int radius) {
  for (int pass = 0; pass < 3; ++pass) {
    forRows(0, h, [&](int y) {
      for (auto& p : planes) boxLine(&p[static_cast<std::size_t>(y) * w], w, 1, radius);
    });
    // Columns read what the rows wrote, so the row pass must be complete first. Here the index is
    // a column, and the stride w steps down it.
    forRows(0, w, [&](int x) {
      for (auto& p : planes) boxLine(&p[x], h, w, radius);
    });
  }
}

}  // namespace

void blur(Image& img, int radius) {
  if (radius <= 0) return;
  const int w = img.w, h = img.h;
  const std::size_t n = static_cast<std::size_t>(w) * h;
  std::vector<float> planes[4];
  for (auto& p : planes) p.resize(n);
  forRows(0, h, [&](int y) {
    for (std::size_t i = static_cast<std::size_t>(y) * w; i < static_cast<std::size_t>(y + 1) * w; ++i) {
      const float a = img.rgba[i * 4 + 3] / 255.0f;
      // Weighting colour by alpha keeps the colour hidden in transparent pixels from bleeding into
      // visible ones.
      for (int c = 0; c < 3; ++c) planes[c][i] = img.rgba[i * 4 + c] / 255.0f * a;
      planes[3][i] = a;
    }
  });
  blurPlanes(planes, w, h, radius);
  forRows(0, h, [&](int y) {
    for (std::size_t i = static_cast<std::size_t>(y) * w; i < static_cast<std::size_t>(y + 1) * w; ++i) {
      // Divides the weight out again; where no alpha arrived there is no colour to recover, and
      // the pixel becomes zero.
      const float a = planes[3][i];
      for (int c = 0; c < 3; ++c)
        img.rgba[i * 4 + c] = static_cast<std::uint8_t>(clamp01(a > 0 ? planes[c][i] / a : 0) * 255 + 0.5f);
      img.rgba[i * 4 + 3] = static_cast<std::uint8_t>(clamp01(a) * 255 + 0.5f);
    }
  });
}

void fade(Image& img, float opacity) {
  for (std::size_t i = 3; i < img.rgba.size(); i += 4)
    img.rgba[i] = static_cast<std::uint8_t>(img.rgba[i] * clamp01(opacity) + 0.5f);
}

Image upscale2x(const Image& src) {
  // Each doubled pixel weighs its nearest source pixel 3/4 and the next one 1/4 along each axis;
  // rows are first widened into four-times-scaled integers, then paired vertically.
  const int w = src.w, h = src.h, ow = w * 2;
  // Sums reach 4 * 255 = 1020, too much for a byte. All rows must be widened before the second
  // loop, which reads the rows above and below its own.
  std::vector<std::uint16_t> wide(static_cast<std::size_t>(h) * ow * 4);
  forRows(0, h, [&](int y) {
    const std::uint8_t* row = src.px(0, y);
    std::uint16_t* out = &wide[static_cast<std::size_t>(y) * ow * 4];
    for (int x = 0; x < w; ++x) {
      const int left = std::max(x - 1, 0) * 4, here = x * 4, right = std::min(x + 1, w - 1) * 4;
      for (int k = 0; k < 4; ++k) {
        out[here * 2 + k] = static_cast<std::uint16_t>(3 * row[here + k] + row[left + k]);
        out[here * 2 + 4 + k] = static_cast<std::uint16_t>(3 * row[here + k] + row[right + k]);
      }
    }
  });
  Image img(ow, h * 2);
  const std::size_t rowLen = static_cast<std::size_t>(ow) * 4;
  forRows(0, h, [&](int y) {
    const std::uint16_t* here = &wide[y * rowLen];
    const std::uint16_t* up = &wide[std::max(y - 1, 0) * rowLen];
    const std::uint16_t* down = &wide[std::min(y + 1, h - 1) * rowLen];
    std::uint8_t* a = img.px(0, 2 * y);
    std::uint8_t* b = img.px(0, 2 * y + 1);
    for (std::size_t i = 0; i < rowLen; ++i) {
      // The weights add up to 16 and the 8 rounds. In a flat row of 100 beneath one of 20, wide
      // holds 400 and 80, and (1200 + 80 + 8) >> 4 = 80.
      a[i] = static_cast<std::uint8_t>((3 * here[i] + up[i] + 8) >> 4);
      b[i] = static_cast<std::uint8_t>((3 * here[i] + down[i] + 8) >> 4);
    }
  });
  return img;
}

void blendOver(Image& dst, const Image& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    for (int sx = 0; sx < src.w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst.w) continue;
      const std::uint8_t* s = src.px(sx, sy);
      if (s[3] == 0) continue;
      // Opaque source pixels replace what lies below, so they are copied without the float
      // arithmetic.
      if (s[3] == 255 && opacity >= 1) {
        std::uint8_t* d = dst.px(dx, sy + y);
        d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
        continue;
      }
      blendPixel(dst, dx, dy, {s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f * opacity});
    }
  }
}

void addDropShadow(Image& img, int dx, int dy, int blurRadius, float opacity) {
  // Only the silhouette's alpha is blurred: the shadow has one colour.
  std::vector<float> alpha(static_cast<std::size_t>(img.w) * img.h, 0.0f);
  // The bounds keep x - dx and y - dy inside the picture for offsets of either sign: with height
  // 100, dy = 10 fills rows 10 to 99 from 0 to 89. The canvas does not grow, so a shadow reaching
  // past its border is cut off.
  for (int y = std::max(0, dy); y < std::min(img.h, img.h + dy); ++y)
    for (int x = std::max(0, dx); x < std::min(img.w, img.w + dx); ++x)
      alpha[static_cast<std::size_t>(y) * img.w + x] = img.px(x - dx, y - dy)[3] / 255.0f;
  blurPlanes({&alpha, 1}, img.w, img.h, std::max(1, blurRadius));
  Image shadow(img.w, img.h);
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    shadow.rgba[i * 4] = 24, shadow.rgba[i * 4 + 1] = 16, shadow.rgba[i * 4 + 2] = 10;
    shadow.rgba[i * 4 + 3] = static_cast<std::uint8_t>(clamp01(alpha[i] * opacity) * 255 + 0.5f);
  }
  // The picture goes over its shadow in a new image, which then replaces the old one; pointers
  // taken from px before the call no longer hold.
  blendOver(shadow, img, 0, 0);
  img = std::move(shadow);
}

std::uint64_t pictureHash(const Image& img) {
  std::uint64_t h = 14695981039346656037ull;
  auto eat = [&h](std::uint8_t byte) { h = (h ^ byte) * 1099511628211ull; };
  // The size is hashed first, so a 2 x 8 and a 4 x 4 picture with the same bytes feed different
  // input. Shifting out the low byte first makes the result independent of the machine's byte
  // order.
  for (int v : {img.w, img.h})
    for (int shift = 0; shift < 32; shift += 8) eat(static_cast<std::uint8_t>(v >> shift));
  for (std::uint8_t byte : img.rgba) eat(byte);
  return h;
}

}  // namespace art
