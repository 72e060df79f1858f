// Drawing a generated carpet from its design: the outline, the border bands from the outside
// in, then the field. Rectangles and the runner are framed like the hand-made carpets; the round,
// oval and star shapes carry their bands as shells that follow the outline; the hide is a
// patchwork of its own (generated_hide.cpp).
#include <cmath>
#include <vector>

#include "art/carpet.h"
#include "art/generated_look.h"
#include "art/steady_math.h"

namespace art {

namespace {

using generated::Look;
using kit::Rect;
using steady::Inks;

// Points around the ring between `outer` and its inset by `band`, an even number of intervals
// along each side, so that alternate motifs stay symmetric and every corner has the first one.
struct RingPoint {
  P at;
  // Parity of the point's index along its side. Both ends of a side have even indices, so a corner
  // is never odd.
  bool odd;
};
std::vector<RingPoint> rectRing(Rect outer, float band, float spacing) {
  const float half = band * 0.5f;
  // Rounds to the nearest even count, at least 2. A length of 800 at spacing 76 gives 5.26 pairs,
  // so 5 pairs or 10 intervals, and the real step becomes 80.
  auto even = [&](float length) { return std::max(2, static_cast<int>(length / spacing / 2 + 0.5f) * 2); };
  const int nx = even(outer.w - band), ny = even(outer.h - band);
  const float sx = (outer.w - band) / nx, sy = (outer.h - band) / ny;
  std::vector<RingPoint> pts;
  for (int i = 0; i <= nx; ++i) {
    pts.push_back({{outer.x + half + i * sx, outer.y + half}, i % 2 == 1});
    pts.push_back({{outer.x + half + i * sx, outer.y + outer.h - half}, i % 2 == 1});
  }
  // The rows above already hold the four corners, so the columns skip j = 0 and j = ny; otherwise
  // corner motifs would be drawn twice.
  for (int j = 1; j < ny; ++j) {
    pts.push_back({{outer.x + half, outer.y + half + j * sy}, j % 2 == 1});
    pts.push_back({{outer.x + outer.w - half, outer.y + half + j * sy}, j % 2 == 1});
  }
  return pts;
}

void outlineRect(Image& img, Rect r, float width, Rgba c) {
  fillRect(img, r.x, r.y, r.w, width, c);
  fillRect(img, r.x, r.y + r.h - width, r.w, width, c);
  fillRect(img, r.x, r.y, width, r.h, c);
  fillRect(img, r.x + r.w - width, r.y, width, r.h, c);
}

// The main motif, and a small gold diamond between two of them.
void bandMotif(Image& img, const Look& k, const BorderBand& b, P c, float bw, bool odd) {
  if (odd) {
    kit::diamond(img, c, bw * 0.16f, bw * 0.16f, k[kGold]);
    fillCircle(img, c.x, c.y, bw * 0.05f, k[kDark]);
    return;
  }
  // With light ink the other two colours are accent and gold, with gold ink dark and light, so the
  // motif always gets three different roles.
  const Role detail = b.ink == kLight ? kAccent : kDark;
  steady::motif(img, b.motif, c, bw * 0.36f, {k[b.ink], k[detail], b.ink == kGold ? k[kLight] : k[kGold]});
}

void cornerBlock(Image& img, const Look& k, P c, float bw, const BorderBand& b) {
  fillRect(img, c.x - bw / 2, c.y - bw / 2, bw, bw, k[b.ink]);
  kit::steppedDiamond(img, c, bw * 0.34f, 2, k[b.ground]);
}

// Fills the whole of r, not just the ring, so bands must be drawn from the outside in: each next
// band, and at last the field, covers the middle.
void rectBand(Image& img, const Look& k, Rect r, const BorderBand& b) {
  const float bw = b.width * k.unit, line = k.line();
  fillRect(img, r.x, r.y, r.w, r.h, k[b.ground]);
  const Rgba ink = k[b.ink];
  // The return skips the gold outline below. In a band 40 pixels wide the line starts 28.8 in and
  // is 3.2 thick, leaving 8 pixels of ground before the field.
  if (b.kind == BandKind::Frame) {
    outlineRect(img, r.inset(bw * 0.72f), std::max(2.0f, bw * 0.08f), ink);
    return;
  }
  switch (b.kind) {
    case BandKind::Motifs:
      for (const RingPoint& p : rectRing(r, bw, bw * 0.95f)) bandMotif(img, k, b, p.at, bw, p.odd);
      break;
    case BandKind::Reciprocal:
      for (const RingPoint& p : rectRing(r, bw, bw * 0.9f)) kit::diamond(img, p.at, bw * 0.3f, bw * 0.3f, p.odd ? k[kGold] : ink);
      break;
    case BandKind::Teeth:
    case BandKind::Zigzag:
    case BandKind::Plain: {
      // The four strips leave out the bw by bw corners, which the corner blocks fill.
      const Rect top{r.x + bw, r.y, r.w - 2 * bw, bw}, bottom{r.x + bw, r.y + r.h - bw, r.w - 2 * bw, bw};
      const Rect left{r.x, r.y + bw, bw, r.h - 2 * bw}, right{r.x + r.w - bw, r.y + bw, bw, r.h - 2 * bw};
      if (b.kind == BandKind::Teeth) {
        // Each strip of teeth takes the 0.55 of the band nearest the field: at width 40 the top
        // one is 22 deep and starts 18 pixels down.
        const float deep = bw * 0.55f;
        kit::teeth(img, {top.x, top.y + bw - deep, top.w, deep}, bw * 0.7f, true, false, ink);
        kit::teeth(img, {bottom.x, bottom.y, bottom.w, deep}, bw * 0.7f, false, false, ink);
        kit::teeth(img, {left.x + bw - deep, left.y, deep, left.h}, bw * 0.7f, true, true, ink);
        kit::teeth(img, {right.x, right.y, deep, right.h}, bw * 0.7f, false, true, ink);
      } else if (b.kind == BandKind::Zigzag) {
        for (const Rect& side : {top, bottom}) kit::zigzag(img, side, bw * 1.2f, bw * 0.5f, bw * 0.14f, false, ink);
        for (const Rect& side : {left, right}) kit::zigzag(img, side, bw * 1.2f, bw * 0.5f, bw * 0.14f, true, ink);
      } else {
        outlineRect(img, r.inset(bw * 0.42f), bw * 0.16f, ink);
      }
      // Bit 0 of i picks left or right, bit 1 top or bottom. The blocks come after the pattern
      // because the plain band's line runs through the corners.
      for (int i = 0; i < 4; ++i)
        cornerBlock(img, k, {i & 1 ? r.x + r.w - bw / 2 : r.x + bw / 2, i & 2 ? r.y + r.h - bw / 2 : r.y + bw / 2}, bw, b);
      break;
    }
    case BandKind::Frame: break;
  }
  outlineRect(img, r, line, k[kGold]);
}

// Paints from back to front: fringe, dark ground, bands, field, gold line, weave. Measures follow
// the woven body, not the picture: a runner 860 wide has a body of 481.6 starting at x = 189.2.
Image rectangular(const CarpetDesign& d, int w, int h) {
  Image img(w, h);
  const float f = static_cast<float>(carpetFringe(h));
  const float bodyW = d.outline == Outline::Runner ? w * 0.56f : static_cast<float>(w);
  const Rect body{(w - bodyW) / 2, f, bodyW, h - 2 * f};
  const Look k(d, body.w);
  kit::fringe(img, body, mix(k[kLight], hex(0xF3E9D6), 0.5f), d.seed);
  fillRect(img, body.x, body.y, body.w, body.h, k[kDark]);
  // The small inset leaves a dark edge showing around the outermost band.
  Rect r = body.inset(k.unit * 0.012f);
  for (int i = 0; i < d.bandCount; ++i) {
    rectBand(img, k, r, d.bands[i]);
    r = r.inset(d.bands[i].width * k.unit);
  }
  // By now r has fractional edges. The field is drawn into an image of its own, which cuts its
  // pattern off at the border, and is pasted at whole pixels; the outline below uses the same
  // rounded place and size to sit on its edge.
  Image field(static_cast<int>(r.w), static_cast<int>(r.h));
  fill(field, k[kField]);
  generated::drawField(field, k);
  blendOver(img, field, static_cast<int>(r.x), static_cast<int>(r.y));
  if (!d.modern())
    outlineRect(img, {std::floor(r.x), std::floor(r.y), static_cast<float>(field.w), static_cast<float>(field.h)},
                k.line(), k[kGold]);
  kit::weave(img, body, d.seed * 7919u + 1);
  return img;
}

// A shaped outline as a signed distance (negative inside) around the picture's middle.
struct Shape {
  Outline kind;
  P c;
  float rx, ry;
  // Stays empty unless shapeFor fills it; only the star outline reads it.
  PolygonDistance star{std::vector<P>{}};

  float operator()(float x, float y) const {
    switch (kind) {
      case Outline::Round: return sdCircle(x, y, c.x, c.y, rx);
      case Outline::Oval: return sdEllipse(x, y, c.x, c.y, rx, ry);
      // Moving the edge out by 0.02 rx rounds the points. With tips built at 0.97 rx, the finished
      // star reaches 0.99 rx.
      default: return star(x, y) - rx * 0.02f;
    }
  }
  // How fast the distance changes at most: the circle's and the star's are exact distances, the
  // oval's an estimate that runs faster than one.
  float lipschitz() const { return kind == Outline::Oval ? 4.0f : 1.0f; }
  // How far apart motifs go round this outline: a multiple that keeps its symmetry.
  int symmetry() const { return kind == Outline::Star ? 16 : kind == Outline::Round ? 8 : 4; }
  // The point at angle `turns` from the middle lying `depth` inside the outline.
  P inside(float turns, float depth) const {
    // Halves the interval along the ray 24 times, keeping lo deeper than `depth` and hi not. If
    // even the middle is not that deep, lo stays 0 and the middle is returned.
    const float dx = steady::cosTurns(turns), dy = steady::sinTurns(turns);
    float lo = 0, hi = std::max(rx, ry) * 1.6f;
    for (int i = 0; i < 24; ++i) {
      const float mid = (lo + hi) / 2;
      if ((*this)(c.x + dx * mid, c.y + dy * mid) < -depth) lo = mid;
      else hi = mid;
    }
    return {c.x + dx * lo, c.y + dy * lo};
  }
};

Shape shapeFor(const CarpetDesign& d, int w, int h) {
  Shape s{d.outline, {w * 0.5f, h * 0.5f}, w * 0.5f - 3, h * 0.5f - 3};
  if (d.outline == Outline::Round || d.outline == Outline::Star) s.rx = s.ry = std::min(s.rx, s.ry);
  // A quarter turn back from the x axis is straight up, as y runs down. The turned star starts
  // 1/16 turn later, half the eighth between neighbouring points.
  if (d.outline == Outline::Star)
    s.star = PolygonDistance(steady::starPoints(s.c, s.rx * 0.97f, s.rx * 0.97f * d.starInner, 8, d.starTurned ? -0.25f + 1.0f / 16 : -0.25f));
  return s;
}

// Paints where the depth lies between `from` and `to`. For 10 to 50, a distance of -30 gives
// max(-20, -20), inside; -5 gives max(5, -45), outside.
void shell(Image& img, const Shape& s, float from, float to, const Paint& paint) {
  fillShape(img, 0, 0, static_cast<float>(img.w), static_cast<float>(img.h),
            [&](float x, float y) {
              const float d = s(x, y);
              return std::max(d + from, -(d + to));
            },
            paint, 1, s.lipschitz());
}

void shellBand(Image& img, const Look& k, const Shape& s, float from, const BorderBand& b) {
  const float bw = b.width * k.unit, to = from + bw, mid = from + bw / 2;
  shell(img, s, from, to, k[b.ground]);
  const Rgba ink = k[b.ink];
  // The count of places round the ring: about one a band width apart along the middle line.
  const float around = 3.2f * (s.rx + s.ry) - 6.3f * mid;
  // The count is rounded to a multiple of the symmetry, which is even, so odd and even places
  // still alternate where the ring closes. On a circle of radius 457 with bw 70 and mid 50, motifs
  // get 39.2 places, rounded to 40.
  const int sym = s.symmetry();
  const int n = std::max(sym, static_cast<int>(around / (bw * (b.kind == BandKind::Motifs ? 0.95f : 1.1f)) / sym + 0.5f) * sym);
  // Place 0 is at the top. Taking a float lets teeth and zigzags use half places.
  auto angle = [&](float i) { return -0.25f + i / n; };
  switch (b.kind) {
    case BandKind::Motifs:
      for (int i = 0; i < n; ++i) bandMotif(img, k, b, s.inside(angle(i), mid), bw, i % 2 == 1);
      break;
    case BandKind::Reciprocal:
      for (int i = 0; i < n; ++i) kit::diamond(img, s.inside(angle(i), mid), bw * 0.3f, bw * 0.3f, i % 2 ? k[kGold] : ink);
      break;
    case BandKind::Teeth:
      // Neighbouring teeth share a base corner at the half place between them; bases lie near the
      // outer edge and tips point inwards.
      for (int i = 0; i < n; ++i) {
        const P tooth[3] = {s.inside(angle(i - 0.5f), from + bw * 0.1f), s.inside(angle(i + 0.5f), from + bw * 0.1f),
                            s.inside(angle(i), to - bw * 0.15f)};
        fillPolygon(img, tooth, ink);
      }
      break;
    case BandKind::Frame:  // shaped carpets are never modern
    case BandKind::Zigzag:
    case BandKind::Plain: {
      std::vector<P> path;
      // Runs to 2n inclusive so that the last point repeats the first and closes the line. Odd
      // steps dip towards the field, even ones towards the edge.
      for (int i = 0; i <= 2 * n; ++i)
        path.push_back(s.inside(angle(i * 0.5f), b.kind == BandKind::Plain ? mid : i % 2 ? to - bw * 0.25f : from + bw * 0.25f));
      strokePolyline(img, path, bw * (b.kind == BandKind::Plain ? 0.16f : 0.14f), ink);
      break;
    }
  }
  const float line = k.line();
  shell(img, s, from, from + line, k[kGold]);
  shell(img, s, to - line, to, k[kGold]);
}

Image shaped(const CarpetDesign& d, int w, int h) {
  Image img(w, h);
  const Shape s = shapeFor(d, w, h);
  const Look k(d, static_cast<float>(std::min(w, h)));
  // The huge inner depth makes this shell cover the whole inside of the outline.
  shell(img, s, 0, 1e9f, k[kDark]);
  float depth = k.unit * 0.012f;
  for (int i = 0; i < d.bandCount; ++i) {
    shellBand(img, k, s, depth, d.bands[i]);
    depth += d.bands[i].width * k.unit;
  }
  // The field is as large as the picture, so its pattern is centred on the shape, and is then
  // clipped to what lies deeper than all the bands.
  Image field(w, h);
  fill(field, k[kField]);
  generated::drawField(field, k);
  kit::clipTo(field, [&](float x, float y) { return s(x, y) + depth; }, s.lipschitz());
  blendOver(img, field, 0, 0);
  // The gold line straddles the seam, covering the clipped edge of the field and the last band's
  // inner edge.
  shell(img, s, depth - k.line(), depth + k.line(), k[kGold]);
  kit::weave(img, {0, 0, static_cast<float>(w), static_cast<float>(h)}, d.seed * 7919u + 1);
  // Must come last: the weave is given the whole rectangle, and this clip confines the result to
  // the outline.
  kit::clipTo(img, s, s.lipschitz());
  return img;
}

}  // namespace

Image carpet(const CarpetDesign& design, int w, int h) {
  // Tests the outlines by name because shaped() is also true for the runner, which needs the
  // fringe and straight bands of a rectangle.
  if (design.outline == Outline::Rectangle || design.outline == Outline::Runner) return rectangular(design, w, h);
  if (design.outline == Outline::Hide) return generated::patchworkHide(design, w, h);
  return shaped(design, w, h);
}

Image carpet(const CarpetDesign& design) { return carpet(design, design.widthPx, design.heightPx); }

}  // namespace art
