// Royal carpets: central medallion, corner spandrels and nested borders.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/carpet_designs.h"
#include "art/carpet_kit.h"

namespace art {

namespace {

using kit::Rect;

// How the field inside the borders is composed.
enum class Layout {
  // The order of these values matters: drawRoyalCarpet turns the layout into an index into its
  // table of composing functions, so a value added or moved here needs the same change there.
  Classic,  // lobed medallion with pendants, quarter medallions in the corners
  Star,     // eight-pointed star medallion with cartouches, quarter stars in the corners
  Prayer,   // a pointed arch with a hanging lamp, spandrels above it, columns at its sides
  Triple,   // three hooked medallions on a pole, stepped corner spandrels
  Garden,   // compartments of trees and flowers between water channels, a small medallion
  Tree,     // a tree of life rising from a vase, a medallion in its crown
  Trellis,  // a diamond trellis with a flower in every cell under a central medallion
  Frame,    // a notched inner panel with its own border around a medallion
};

// The rows of kStyles fill these members by position, so a new member or a changed order affects
// every row. Colours are stored as packed integers and pass through hex() before use.
struct RoyalStyle {
  std::uint32_t field, border, ivory, gold, accent, dark;
  int lobes;       // bumps of the medallion's outline
  int motif;       // main border motif: 0 rosettes, 1 stars, 2 tulips
  bool lozenge;    // a diamond-shaped inner field around a classic medallion
  int minorBands;  // narrow borders on each side of the main border
  Layout layout;
};

// Looked up by the design number minus kFirstRoyalDesign, so the row order fixes which carpet a
// design number gives. More rows than kRoyalDesigns would not compile, while too few would leave
// zero-filled styles at the end.
constexpr RoyalStyle kStyles[kRoyalDesigns] = {
    {0x9E1B22, 0x1B2A4A, 0xF3E6CC, 0xD4A534, 0x2E5E8C, 0x3A0C10, 16, 0, true, 1, Layout::Classic},
    {0x1B2A4A, 0x9E1B22, 0xF1E3C6, 0xD9AE43, 0xB83A32, 0x0D1526, 8, 1, false, 2, Layout::Star},
    {0xF0E2C4, 0x1F3357, 0xFFF6E2, 0xC9982E, 0xA3242B, 0x14203A, 12, 2, false, 1, Layout::Prayer},
    {0x7A1630, 0xC99A33, 0xF4E7CF, 0xE2BC55, 0x203A66, 0x3A0A18, 10, 0, false, 2, Layout::Triple},
    {0xC58B2C, 0x1E2E52, 0xF6EBD3, 0xF0CF6E, 0x9B1F26, 0x121C33, 16, 1, false, 1, Layout::Garden},
    {0x14274E, 0xF0E1C2, 0xFFF7E6, 0xD6A63B, 0xA8262E, 0x0A142B, 12, 2, false, 2, Layout::Tree},
    {0xA7202A, 0x14305A, 0xF5E9D0, 0xF1CC64, 0x1C2D55, 0x4A0E13, 8, 1, false, 2, Layout::Trellis},
    {0xB8485A, 0x163B4F, 0xF8EBD8, 0xE0B452, 0x6B1526, 0x0C2430, 14, 0, true, 1, Layout::Classic},
    {0x111A33, 0xC4962F, 0xF2E4C8, 0xEBC55C, 0xA11D28, 0x05080F, 16, 2, false, 2, Layout::Frame},
};

// Offsets are fractions of `s`, and y grows downward. From the middle tip at -0.55 to the bottom
// of the leaves at 0.38 + 0.09 = 0.47 the flower fills a box of roughly `s` by `s` around `c`.
void tulip(Image& img, P c, float s, Rgba petal, Rgba leaf) {
  const P cup[5] = {{c.x - s * 0.5f, c.y - s * 0.25f}, {c.x - s * 0.2f, c.y - s * 0.05f}, {c.x, c.y - s * 0.55f},
                    {c.x + s * 0.2f, c.y - s * 0.05f}, {c.x + s * 0.5f, c.y - s * 0.25f}};
  fillEllipse(img, c.x, c.y + s * 0.05f, s * 0.38f, s * 0.3f, petal);
  fillPolygon(img, cup, petal, s * 0.03f);
  fillEllipse(img, c.x - s * 0.3f, c.y + s * 0.38f, s * 0.22f, s * 0.09f, leaf);
  fillEllipse(img, c.x + s * 0.3f, c.y + s * 0.38f, s * 0.22f, s * 0.09f, leaf);
}

// `index` is the motif's place along the border. Even places get the style's large motif and odd
// ones a small gold diamond, so two large motifs do not stand side by side.
void borderMotif(Image& img, const RoyalStyle& st, P c, float s, int index) {
  const Rgba ivory = hex(st.ivory), gold = hex(st.gold), accent = hex(st.accent), dark = hex(st.dark);
  // A negative odd index leaves a remainder of -1, which still counts as true, so the alternation
  // holds on both sides of zero.
  if (index % 2) {
    kit::diamond(img, c, s * 0.18f, s * 0.18f, gold);
    fillCircle(img, c.x, c.y, s * 0.06f, dark);
    return;
  }
  // Tulips sit in the default branch, so a motif number other than 0 or 1 ends up there too.
  switch (st.motif) {
    case 0:
      kit::rosette(img, c, s * 0.36f, 8, ivory, accent);
      fillCircle(img, c.x, c.y, s * 0.08f, gold);
      break;
    case 1:
      fillPolygon(img, starPoints(c, s * 0.4f, s * 0.2f, 8), gold);
      fillPolygon(img, starPoints(c, s * 0.26f, s * 0.14f, 8, -67.5f), accent);
      fillCircle(img, c.x, c.y, s * 0.07f, ivory);
      break;
    default:
      tulip(img, c, s * 0.7f, ivory, gold);
      fillCircle(img, c.x, c.y - s * 0.05f, s * 0.07f, accent);
  }
}

// A narrow border: a stripe with reciprocal small diamonds.
void minorBand(Image& img, Rect outer, float band, Rgba bg, Rgba motif, Rgba line) {
  // This paints the whole rectangle, not just a strip of width `band`. Borders therefore have to
  // be drawn from the outside in, each one covering the middle left by the one before.
  fillRect(img, outer.x, outer.y, outer.w, outer.h, bg);
  kit::aroundBorder(outer, band, band * 0.9f, [&](P c, float s) { kit::diamond(img, c, s * 0.3f, s * 0.3f, motif); });
  // The lines follow the outer edge alone; the inner edge is formed by whatever is painted next
  // inside. The width stays at 2 pixels for bands up to 20 pixels wide, so the line does not
  // vanish on small carpets.
  const float l = std::max(2.0f, band * 0.1f);
  fillRect(img, outer.x, outer.y, outer.w, l, line);
  fillRect(img, outer.x, outer.y + outer.h - l, outer.w, l, line);
  fillRect(img, outer.x, outer.y, l, outer.h, line);
  fillRect(img, outer.x + outer.w - l, outer.y, l, outer.h, line);
}

// Layered lobed medallion; `scale` 1 is the central one, corners reuse it.
void medallion(Image& img, const RoyalStyle& st, P c, float r) {
  // Built as a stack of ever smaller shapes, each hiding the middle of the previous one, so the
  // drawing order is what makes the rings visible. All sizes are fractions of `r`, which lets the
  // same code serve the centre, the corners and the small garden medallion.
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent), dark = hex(st.dark);
  const int n = st.lobes;
  kit::fillPolar(img, c, r, [&](float a) { return kit::lobed(a, r, n, 0.14f); }, gold);
  kit::fillPolar(img, c, r, [&](float a) { return kit::lobed(a, r * 0.95f, n, 0.14f); }, border);
  // The phase of pi / n is half the spacing of the lobes, which sets the ivory bumps against those
  // of the two layers beneath. With 16 lobes they are 22.5 degrees apart and the shift is 11.25.
  kit::fillPolar(img, c, r, [&](float a) { return kit::lobed(a, r * 0.8f, n, 0.2f, 3.14159f / n); }, ivory);
  // One bead for each lobe. At 0.86 r the beads lie in the ring between the ivory layer's 0.8 r
  // and the border colour's 0.95 r.
  for (int k = 0; k < n; ++k) {
    const float a = k * 6.2831853f / n;
    const P p{c.x + std::cos(a) * r * 0.86f, c.y + std::sin(a) * r * 0.86f};
    fillCircle(img, p.x, p.y, r * 0.035f, ivory);
  }
  // The inner layer has half as many lobes, by integer division: 16 gives 8 and 14 gives 7. An odd
  // lobe count would be rounded down here.
  kit::fillPolar(img, c, r, [&](float a) { return kit::lobed(a, r * 0.64f, n / 2, 0.22f); }, field);
  for (int k = 0; k < n / 2; ++k) {
    // The added half step places the rosettes between the multiples of the spacing: with 16 lobes
    // there are 8 of them, at 22.5, 67.5 degrees and so on.
    const float a = k * 6.2831853f / (n / 2) + 3.14159f / (n / 2);
    const P p{c.x + std::cos(a) * r * 0.5f, c.y + std::sin(a) * r * 0.5f};
    kit::rosette(img, p, r * 0.09f, 6, gold, dark);
  }
  fillPolygon(img, starPoints(c, r * 0.4f, r * 0.24f, 8), accent);
  kit::rosette(img, c, r * 0.28f, 8, ivory, accent);
  fillPolygon(img, starPoints(c, r * 0.12f, r * 0.06f, 8), gold);
}

// Small four-lobed flowers scattered in offset rows over the field.
void scatteredFlowers(Image& f, const RoyalStyle& st, float cells) {
  const Rgba field = hex(st.field), ivory = hex(st.ivory), gold = hex(st.gold);
  // The cell size comes from the width alone, so flowers keep their shape and spacing whatever the
  // field's height. A field 1000 wide with 10 cells gets flowers 100 apart.
  const float cell = f.w / cells;
  // Rows are half a cell apart, and both loops run up to one cell past the far edges, so that
  // flowers cut off by the edge are drawn too and no bare margin is left.
  for (int j = 0; j * cell * 0.5f <= f.h + cell; ++j)
    for (int i = 0; i * cell <= f.w + cell; ++i) {
      // Odd rows move right by half a cell, which puts each flower below the gap between two
      // flowers of the row above.
      const P c{i * cell + (j % 2) * cell * 0.5f, j * cell * 0.5f};
      kit::fillPolar(f, c, cell * 0.18f, [&](float a) { return kit::lobed(a, cell * 0.18f, 4, 0.6f); },
                     withAlpha(mix(field, ivory, 0.5f), 0.55f));
      fillCircle(f, c.x, c.y, cell * 0.04f, withAlpha(gold, 0.8f));
    }
}

// Pendants above and below a medallion of radius `mr`.
void pendants(Image& f, const RoyalStyle& st, P c, float mr, float reach = 1.18f) {
  // `reach` is the distance of a pendant's centre in medallion radii. At the default 1.18 the gold
  // diamond spans 0.94 to 1.42 `mr`, so its inner tip lies within the radius; callers draw the
  // medallion afterwards to cover that tip.
  const Rgba gold = hex(st.gold), border = hex(st.border);
  for (int s = -1; s <= 1; s += 2) {
    const P p{c.x, c.y + s * mr * reach};
    kit::diamond(f, p, mr * 0.2f, mr * 0.24f, gold);
    kit::diamond(f, p, mr * 0.13f, mr * 0.16f, border);
    fillCircle(f, p.x, p.y + s * mr * 0.32f, mr * 0.07f, gold);
  }
}

// Bit 0 of `k` picks the right side and bit 1 the bottom: 0 is top left, 1 top right, 2 bottom
// left and 3 bottom right. The far corners are the last pixel, hence the minus one.
P corner(const Image& f, int k) { return {k & 1 ? f.w - 1.0f : 0.0f, k & 2 ? f.h - 1.0f : 0.0f}; }

void classicField(Image& f, const RoyalStyle& st) {
  const Rgba field = hex(st.field), ivory = hex(st.ivory), gold = hex(st.gold), accent = hex(st.accent);
  scatteredFlowers(f, st, 10);
  const P c{f.w * 0.5f, f.h * 0.5f};
  if (st.lozenge) {
    // Width and height of the diamonds scale separately, so the lozenge follows the proportions of
    // the field. The three sizes leave a gold and an ivory outline around the tinted middle.
    kit::diamond(f, c, f.w * 0.48f, f.h * 0.46f, gold);
    kit::diamond(f, c, f.w * 0.46f, f.h * 0.44f, ivory);
    kit::diamond(f, c, f.w * 0.43f, f.h * 0.41f, mix(ivory, field, 0.18f));
    // These rosettes follow the edges of the innermost diamond near its top and bottom tips. Its
    // slope is 0.41 / 0.43, about 0.96 in field fractions: for k = 2 the rosette is 0.09 of the
    // width sideways and about 0.324 of the height from the centre. The tip itself, k = 0, stays
    // free.
    for (int k = -3; k <= 3; ++k)
      for (int s = -1; s <= 1; s += 2)
        if (k != 0) kit::rosette(f, {c.x + k * f.w * 0.045f, c.y + s * f.h * (0.41f - std::abs(k) * 0.045f * 0.96f)},
                                 f.w * 0.025f, 6, accent, gold);
  }
  // Whole medallions are centred on the field's corners, and the part that falls inside the layer
  // is the quarter one sees. They come before the central medallion, which therefore wins if the
  // two meet.
  for (int k = 0; k < 4; ++k) medallion(f, st, corner(f, k), f.w * 0.3f);
  const float mr = f.w * 0.3f;
  pendants(f, st, c, mr);
  medallion(f, st, c, mr);
}

void starField(Image& f, const RoyalStyle& st) {
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent), dark = hex(st.dark);
  scatteredFlowers(f, st, 12);
  const P c{f.w * 0.5f, f.h * 0.5f};
  // Everything in this layout except the scattered flowers is measured in `R`, the radius of the
  // central star, which itself depends on the width alone.
  const float R = f.w * 0.44f;
  for (int s = -1; s <= 1; s += 2) {  // cartouches above and below
    // At 1.3 R with a half height of 0.16 R a cartouche spans 1.14 to 1.46 R from the centre, so
    // it stays clear of the star's tips at R. The corner radius equals half the height, which
    // makes the ends round.
    const P p{c.x, c.y + s * R * 1.3f};
    fillRoundRect(f, p.x - R * 0.55f, p.y - R * 0.16f, R * 1.1f, R * 0.32f, R * 0.16f, gold);
    fillRoundRect(f, p.x - R * 0.5f, p.y - R * 0.12f, R, R * 0.24f, R * 0.12f, border);
    for (int k = -2; k <= 2; ++k) kit::diamond(f, {p.x + k * R * 0.18f, p.y}, R * 0.06f, R * 0.08f, ivory);
  }
  for (int k = 0; k < 4; ++k) {  // quarter stars in the corners
    fillPolygon(f, starPoints(corner(f, k), R * 0.75f, R * 0.52f, 8, -90), gold, 2);
    fillPolygon(f, starPoints(corner(f, k), R * 0.68f, R * 0.47f, 8, -90), border);
    kit::rosette(f, corner(f, k), R * 0.32f, 8, ivory, accent);
  }
  fillPolygon(f, starPoints(c, R, R * 0.72f, 8, -90), gold, 3);
  fillPolygon(f, starPoints(c, R * 0.93f, R * 0.67f, 8, -90), border);
  fillPolygon(f, starPoints(c, R * 0.8f, R * 0.58f, 8, -90), ivory);
  for (int k = 0; k < 8; ++k) {
    // Starting at -90 degrees and stepping by 45 puts one rosette on the axis of each star tip,
    // since the stars above are drawn from -90 as well.
    const float a = -1.5707963f + k * 0.78539816f;
    kit::rosette(f, {c.x + std::cos(a) * R * 0.66f, c.y + std::sin(a) * R * 0.66f}, R * 0.08f, 6, accent, gold);
  }
  // Starting at -67.5 instead of -90 turns the inner stars by 22.5 degrees, half the spacing of
  // eight tips, so their points face the notches of the outer star.
  fillPolygon(f, starPoints(c, R * 0.52f, R * 0.38f, 8, -67.5f), accent);
  fillPolygon(f, starPoints(c, R * 0.44f, R * 0.32f, 8, -67.5f), dark);
  kit::rosette(f, c, R * 0.3f, 8, gold, field);
  fillPolygon(f, starPoints(c, R * 0.1f, R * 0.05f, 8), ivory);
}

// A pointed arch of width `w` standing on `base`: straight sides up to `spring`, closed by two
// arcs of radius 0.6 w that meet at the apex, as a signed distance (negative inside).
struct Arch {
  // `w` is the full width, while `spring` and `base` are y coordinates with `base` the larger one,
  // because y grows downward.
  float cx, w, spring, base;
  float radius() const { return w * 0.6f; }
  // The arc centres lie `o` to either side of the axis at spring height, and each arc starts at
  // the opposite side wall. For w = 100 the radius is 60 and `o` is 10, so the apex is sqrt(3600 -
  // 100), about 59.2, above the spring line.
  float apex() const {
    const float r = radius(), o = r - w / 2;
    return spring - std::sqrt(r * r - o * o);
  }
  float operator()(float x, float y) const {
    const float r = radius(), o = r - w / 2;
    // The sides reach a little above the spring line so that the two parts overlap without a seam.
    const float sides = std::max(std::fabs(x - cx) - w / 2, std::max(spring - 2 - y, y - base));
    // The larger of the two distances keeps the area common to both circles, which is what gives
    // the point. The `y - spring` term cuts off the circles' lower halves, and the minimum below
    // joins the result to the sides.
    const float arcs = std::max(std::max(std::hypot(x - (cx + o), y - spring), std::hypot(x - (cx - o), y - spring)) - r,
                                y - spring);
    return std::min(sides, arcs);
  }
  void fill(Image& img, float grow, const Paint& paint) const {
    // Growing builds a wider arch with the same spring line instead of offsetting the outline. The
    // sides move out by `grow`, but the apex rises by about 1.18 times as much, so nested outlines
    // are slightly thicker at the top.
    const Arch a{cx, w + 2 * grow, spring, base + grow};
    fillShape(img, cx - a.w, a.apex() - grow - 2, cx + a.w, a.base + 2, a, paint, 1, 2);
  }
};

void prayerField(Image& f, const RoyalStyle& st) {
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent), dark = hex(st.dark);
  // This replaces the field colour the caller has already laid down; the field colour returns
  // inside the arch.
  fill(f, border);  // the spandrels' ground above the arch
  for (int k = 0; k < 14; ++k) {
    // Two rows of seven. The product with 0.88f comes first, so the division by 6 is done in
    // floating point, while k / 7 is an integer division that selects the row. Rosettes behind the
    // arch are painted over by it.
    const P p{f.w * (0.06f + 0.88f * (k % 7) / 6), f.h * (0.05f + 0.1f * (k / 7))};
    kit::rosette(f, p, f.w * 0.035f, 6, gold, accent);
  }
  const float cx = f.w * 0.5f, aw = f.w * 0.8f, spring = f.h * 0.42f;
  // The base lies 10 pixels below the field, so the arch's bottom edge and its outlines stay out
  // of sight and the niche runs into the border.
  const Arch arch{cx, aw, spring, static_cast<float>(f.h) + 10};
  // Drawn from the widest to the narrowest, so each smaller arch leaves a rim of 0.015 of the
  // width from the one before at the sides: first gold, then dark.
  arch.fill(f, f.w * 0.03f, gold);
  arch.fill(f, f.w * 0.015f, dark);
  arch.fill(f, 0, field);
  for (int j = 0; j < 9; ++j)  // little flowers in the niche
    for (int i = 0; i < 5; ++i) {
      const P p{cx - aw * 0.28f + i * aw * 0.14f + (j % 2) * aw * 0.07f, spring + j * f.h * 0.06f};
      // Odd rows are shifted by 0.07 `aw`, which would put their fifth flower at 0.35, right
      // beside the column at 0.36. The test drops it, leaving four flowers evenly placed about the
      // axis.
      if (p.x < cx + aw * 0.3f) kit::rosette(f, p, f.w * 0.022f, 5, withAlpha(accent, 0.55f), gold);
    }
  for (int s = -1; s <= 1; s += 2) {  // columns
    const float x = cx + s * aw * 0.36f;
    fillRect(f, x - f.w * 0.018f, spring + f.h * 0.02f, f.w * 0.036f, f.h * 0.6f, gold);
    fillRect(f, x - f.w * 0.01f, spring + f.h * 0.02f, f.w * 0.02f, f.h * 0.6f, accent);
    fillRoundRect(f, x - f.w * 0.04f, spring, f.w * 0.08f, f.h * 0.03f, f.w * 0.01f, gold);
    fillRoundRect(f, x - f.w * 0.04f, spring + f.h * 0.61f, f.w * 0.08f, f.h * 0.03f, f.w * 0.01f, gold);
  }
  // The hanging lamp below the apex.
  const float lampY = arch.apex() + f.h * 0.12f;
  strokeLine(f, {cx, arch.apex()}, {cx, lampY}, 3, gold);
  fillEllipse(f, cx, lampY + f.w * 0.06f, f.w * 0.07f, f.w * 0.06f, gold);
  // The triangle's top edge runs through the middle of the ellipse, so it covers the lower half
  // and leaves the upper half as a gold dome.
  const P cup[3] = {{cx - f.w * 0.08f, lampY + f.w * 0.06f}, {cx + f.w * 0.08f, lampY + f.w * 0.06f},
                    {cx, lampY + f.w * 0.2f}};
  fillPolygon(f, cup, accent);
  fillCircle(f, cx, lampY + f.w * 0.06f, f.w * 0.025f, ivory);
  // A flowering vase at the foot of the niche, the carpet's centre of interest.
  const P v{cx, f.h * 0.8f};
  kit::fillPolar(f, v, f.w * 0.2f, [&](float a) { return kit::lobed(a, f.w * 0.2f, st.lobes, 0.16f); }, gold);
  kit::fillPolar(f, v, f.w * 0.2f, [&](float a) { return kit::lobed(a, f.w * 0.18f, st.lobes, 0.16f); }, border);
  kit::rosette(f, v, f.w * 0.13f, 8, ivory, accent);
  fillPolygon(f, starPoints(v, f.w * 0.05f, f.w * 0.025f, 8), gold);
}

// A hooked, stepped medallion.
void hookedMedallion(Image& f, const RoyalStyle& st, P c, float r, Rgba fill1, Rgba fill2) {
  const Rgba ivory = hex(st.ivory), gold = hex(st.gold), dark = hex(st.dark);
  for (int s = -1; s <= 1; s += 2)
    for (int k = 1; k <= 3; ++k) {  // hooks along the upper and lower edges
      // The outer two hooks sit at 0.42 r sideways and 0.46 r up or down, the middle one at 0.76
      // r, which roughly follows the slope of the diamond. They are drawn first so that the
      // stepped diamond covers their inner ends.
      const float x = c.x + (k - 2) * r * 0.42f, y = c.y + s * r * (0.76f - std::abs(k - 2) * 0.3f);
      fillRect(f, x - r * 0.05f, y - r * 0.12f, r * 0.1f, r * 0.24f, gold);
      fillRect(f, x - r * 0.05f, y + s * r * 0.1f - r * 0.05f, r * 0.2f, r * 0.1f, gold);
    }
  kit::steppedDiamond(f, c, r * 0.82f, 6, gold);
  kit::steppedDiamond(f, c, r * 0.74f, 6, fill1);
  kit::steppedDiamond(f, c, r * 0.5f, 4, ivory);
  kit::steppedDiamond(f, c, r * 0.42f, 4, fill2);
  kit::nordicStar(f, c, r * 0.34f, ivory);
  kit::diamond(f, c, r * 0.08f, r * 0.08f, dark);
}

void tripleField(Image& f, const RoyalStyle& st) {
  const Rgba border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold), accent = hex(st.accent),
             dark = hex(st.dark);
  scatteredFlowers(f, st, 9);
  for (int k = 0; k < 4; ++k) {  // stepped corner spandrels
    const P o = corner(f, k);
    // `dx` and `dy` point from the corner into the field, so one loop can build all four
    // staircases.
    const float dx = k & 1 ? -1.0f : 1.0f, dy = k & 2 ? -1.0f : 1.0f, step = f.w * 0.05f;
    for (int i = 0; i < 6; ++i) {
      // Rows shorten from six steps at the edge to one. At a width of 1000 they are 300, 250 and
      // so on down to 50 long. The extra pixel of height makes neighbouring rows overlap, so
      // rounding leaves no gap.
      const float len = (6 - i) * step;
      fillRect(f, dx > 0 ? o.x : o.x - len, dy > 0 ? o.y + i * step : o.y - (i + 1) * step, len, step + 1,
               i % 2 ? gold : border);
    }
  }
  const float r = f.w * 0.3f;
  // The pole runs from 0.18 to 0.82 of the height, and the outer medallions, centred at 0.2 and
  // 0.8 and drawn later, cover its ends.
  fillRect(f, f.w * 0.5f - r * 0.06f, f.h * 0.18f, r * 0.12f, f.h * 0.64f, gold);  // the pole
  for (int k = 0; k < 3; ++k) {
    const P c{f.w * 0.5f, f.h * (0.2f + 0.3f * k)};
    // The middle medallion is 15 percent larger and has the accent colour inside instead of
    // outside, which sets it apart from the other two.
    hookedMedallion(f, st, c, k == 1 ? r * 1.15f : r, k == 1 ? border : accent, k == 1 ? accent : dark);
  }
  for (int s = -1; s <= 1; s += 2)
    for (int k = 0; k < 2; ++k)  // small guls beside the pole
      kit::steppedDiamond(f, {f.w * 0.5f + s * f.w * 0.33f, f.h * (0.35f + 0.3f * k)}, f.w * 0.07f, 3, ivory);
}

void gardenField(Image& f, const RoyalStyle& st) {
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent), dark = hex(st.dark);
  const int cols = 3, rows = 5;
  const float channel = f.w * 0.05f;
  // There is one more channel than there are compartments in each direction, so the edges get
  // water too. At a width of 1000 a channel is 50, and three compartments share the remaining 800,
  // about 266.7 each.
  const float cw = (f.w - (cols + 1) * channel) / cols, ch = (f.h - (rows + 1) * channel) / rows;
  fill(f, border);
  for (int j = 0; j <= rows; ++j)  // water channels with fish-like ripples
    kit::zigzag(f, {0, j * (ch + channel), static_cast<float>(f.w), channel}, channel * 1.4f, channel * 0.4f, 2.5f,
                false, withAlpha(ivory, 0.7f));
  for (int i = 0; i <= cols; ++i)
    kit::zigzag(f, {i * (cw + channel), 0, channel, static_cast<float>(f.h)}, channel * 1.4f, channel * 0.4f, 2.5f,
                true, withAlpha(ivory, 0.7f));
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      const float x = channel + i * (cw + channel), y = channel + j * (ch + channel);
      fillRect(f, x, y, cw, ch, (i + j) % 2 ? field : mix(field, ivory, 0.35f));
      const P c{x + cw / 2, y + ch / 2};
      // The same parity chooses the ground colour and the planting. With 3 by 5 compartments the
      // corners get flower beds, and the middle one gets a cypress that the central medallion is
      // drawn over.
      if ((i + j) % 2) {  // a cypress tree
        fillRect(f, c.x - cw * 0.03f, c.y + ch * 0.1f, cw * 0.06f, ch * 0.3f, dark);
        fillEllipse(f, c.x, c.y - ch * 0.05f, cw * 0.16f, ch * 0.34f, mix(border, dark, 0.3f));
        fillEllipse(f, c.x - cw * 0.04f, c.y - ch * 0.12f, cw * 0.05f, ch * 0.12f, withAlpha(ivory, 0.35f));
      } else {  // a flower bed
        kit::rosette(f, c, std::min(cw, ch) * 0.34f, 8, accent, gold);
        for (int k = 0; k < 4; ++k)
          kit::diamond(f, {c.x + (k & 1 ? 1 : -1) * cw * 0.38f, c.y + (k & 2 ? 1 : -1) * ch * 0.38f}, cw * 0.05f,
                       cw * 0.05f, dark);
      }
      strokeRoundRect(f, x, y, cw, ch, 4, 3, gold);
    }
  const P c{f.w * 0.5f, f.h * 0.5f};
  medallion(f, st, c, f.w * 0.22f);
}

void leaf(Image& f, P at, float angle, float len, Rgba colour) {
  const float ca = std::cos(angle), sa = std::sin(angle);
  // The leaf is a four-cornered kite from `at` to `tip`, widest halfway at 0.22 of the length on
  // each side. `angle` is in radians, and negative values point upward because y grows downward.
  const P tip{at.x + ca * len, at.y + sa * len}, mid{at.x + ca * len * 0.5f, at.y + sa * len * 0.5f};
  const P pts[4] = {at, {mid.x - sa * len * 0.22f, mid.y + ca * len * 0.22f}, tip,
                    {mid.x + sa * len * 0.22f, mid.y - ca * len * 0.22f}};
  fillPolygon(f, pts, colour, 1);
}

void treeField(Image& f, const RoyalStyle& st) {
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent), dark = hex(st.dark);
  scatteredFlowers(f, st, 12);
  // These two base colours are fixed instead of coming from the style; mixing in some of the field
  // or dark colour ties them to the palette.
  const Rgba green = mix(hex(0x3E7D4F), field, 0.2f), wood = mix(hex(0x8A5E34), dark, 0.15f);
  const float cx = f.w * 0.5f, vaseY = f.h * 0.86f;
  // The vase.
  const P vase[6] = {{cx - f.w * 0.1f, vaseY - f.h * 0.05f}, {cx + f.w * 0.1f, vaseY - f.h * 0.05f},
                     {cx + f.w * 0.16f, vaseY + f.h * 0.03f}, {cx + f.w * 0.08f, vaseY + f.h * 0.09f},
                     {cx - f.w * 0.08f, vaseY + f.h * 0.09f}, {cx - f.w * 0.16f, vaseY + f.h * 0.03f}};
  fillPolygon(f, vase, gold, 3);
  fillRect(f, cx - f.w * 0.14f, vaseY + f.h * 0.005f, f.w * 0.28f, f.h * 0.02f, accent);
  // Trunk and branches: pairs of gently rising curves from the trunk.
  strokeLine(f, {cx, vaseY - f.h * 0.05f}, {cx, f.h * 0.1f}, f.w * 0.035f, wood);
  for (int k = 0; k < 6; ++k) {
    // Branches go from the bottom up and get shorter: the first leaves the trunk at 0.72 of the
    // height and reaches 0.42 of the width, the sixth at 0.22 and 0.27.
    const float y = f.h * (0.72f - 0.1f * k), reach = f.w * (0.42f - 0.03f * k);
    for (int s = -1; s <= 1; s += 2) {
      std::vector<P> branch;
      for (int i = 0; i <= 8; ++i) {
        const float t = i / 8.0f;
        // The squared term lifts the tip by 0.06 of the height, and the sine adds a bulge that is
        // zero at both ends. Halfway along the rise is 0.015 + 0.02 = 0.035 of the height.
        branch.push_back({cx + s * reach * t, y - f.h * 0.06f * t * t - f.h * 0.02f * std::sin(t * 3.14159f)});
      }
      strokePolyline(f, branch, f.w * 0.016f, wood);
      for (int i = 2; i <= 8; i += 2) {
        const P at = branch[i];
        // The angles for the left side are mirror images of the right ones: pi - 0.9 is about 2.24
        // and pi - 0.5 about 2.64. A change to one side needs the matching change to the other.
        leaf(f, at, s > 0 ? -0.9f : -2.24f, f.w * 0.085f, green);
        leaf(f, at, s > 0 ? 0.5f : 2.64f, f.w * 0.07f, mix(green, ivory, 0.25f));
        if (i == 4) kit::rosette(f, {at.x, at.y - f.w * 0.05f}, f.w * 0.028f, 5, gold, accent);
      }
      kit::rosette(f, branch.back(), f.w * 0.05f, 6, k % 2 ? accent : ivory, gold);
    }
  }
  // The crown: a medallion at the top of the trunk.
  const P crown{cx, f.h * 0.16f};
  kit::fillPolar(f, crown, f.w * 0.16f, [&](float a) { return kit::lobed(a, f.w * 0.16f, st.lobes, 0.18f); }, gold);
  kit::fillPolar(f, crown, f.w * 0.16f, [&](float a) { return kit::lobed(a, f.w * 0.145f, st.lobes, 0.18f); }, border);
  kit::rosette(f, crown, f.w * 0.1f, 8, accent, ivory);
  // A pair of birds on the lowest branches.
  for (int s = -1; s <= 1; s += 2) {
    // `s` mirrors the bird as well as placing it: head and beak lie on the side away from the
    // trunk, the tail towards it.
    const P b{cx + s * f.w * 0.22f, f.h * 0.66f};
    fillEllipse(f, b.x, b.y, f.w * 0.05f, f.w * 0.03f, ivory);
    fillCircle(f, b.x + s * f.w * 0.04f, b.y - f.w * 0.025f, f.w * 0.018f, ivory);
    const P beak[3] = {{b.x + s * f.w * 0.055f, b.y - f.w * 0.03f}, {b.x + s * f.w * 0.075f, b.y - f.w * 0.022f},
                       {b.x + s * f.w * 0.055f, b.y - f.w * 0.018f}};
    fillPolygon(f, beak, gold);
    const P tail[3] = {{b.x - s * f.w * 0.04f, b.y}, {b.x - s * f.w * 0.09f, b.y - f.w * 0.03f},
                       {b.x - s * f.w * 0.08f, b.y + f.w * 0.01f}};
    fillPolygon(f, tail, accent);
  }
}

void trellisField(Image& f, const RoyalStyle& st) {
  const Rgba field = hex(st.field), ivory = hex(st.ivory), gold = hex(st.gold), accent = hex(st.accent);
  const float cell = f.w / 5.0f;
  kit::lattice(f, {0, 0, static_cast<float>(f.w), static_cast<float>(f.h)}, cell, f.w * 0.012f, gold);
  // One flower in the middle of every lattice cell: the cells' centres lie on a grid offset by half.
  const float step = cell * 0.70710678f;
  for (int j = 0; j * step <= f.h + step; ++j)
    for (int i = 0; i * step <= f.w + step; ++i) {
      // `step` is half the diagonal of a square cell stood on its corner, so points with an even
      // sum fall on the lattice crossings and those with an odd sum on the cell centres. With 200
      // wide cells the step is about 141.4.
      if ((i + j) % 2 == 0) continue;
      const P c{i * step, j * step};
      // Within a row `i` moves by two between flowers, so i + j could not alternate the colours;
      // halving `i` first makes them change from one flower to the next.
      kit::rosette(f, c, cell * 0.16f, 6, (i / 2 + j) % 2 ? ivory : accent, gold);
    }
  for (int k = 0; k < 4; ++k) medallion(f, st, corner(f, k), f.w * 0.26f);
  const P c{f.w * 0.5f, f.h * 0.5f};
  // Both extents come from the width, so this diamond keeps its shape on longer fields. It clears
  // the trellis behind the medallion and its pendants.
  kit::diamond(f, c, f.w * 0.36f, f.w * 0.5f, gold);
  kit::diamond(f, c, f.w * 0.34f, f.w * 0.47f, field);
  pendants(f, st, c, f.w * 0.3f, 1.3f);
  medallion(f, st, c, f.w * 0.3f);
}

void frameField(Image& f, const RoyalStyle& st) {
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent);
  scatteredFlowers(f, st, 12);
  // A panel with notched corners, outlined twice, with its own running border of small diamonds.
  auto panel = [&](float inset, float notch, const Paint& paint) {
    // A larger inset moves the notches inward along with the sides, so panels with the same notch
    // size nest with a rim of even width, also around the notches.
    const float x0 = inset, y0 = inset, x1 = f.w - inset, y1 = f.h - inset;
    const P pts[12] = {{x0 + notch, y0}, {x1 - notch, y0}, {x1 - notch, y0 + notch}, {x1, y0 + notch},
                       {x1, y1 - notch}, {x1 - notch, y1 - notch}, {x1 - notch, y1}, {x0 + notch, y1},
                       {x0 + notch, y1 - notch}, {x0, y1 - notch}, {x0, y0 + notch}, {x0 + notch, y0 + notch}};
    fillPolygon(f, pts, paint);
  };
  const float in = f.w * 0.1f, notch = f.w * 0.12f;
  // Each panel covers the middle of the last. At a width of 1000 the insets are 100, 104, 150 and
  // 153: a 4 pixel gold line, the border band, a 3 pixel gold line and the inner ground. The
  // diamonds added next run in the band between 104 and 150.
  panel(in, notch, gold);
  panel(in + 4, notch, border);
  panel(in + f.w * 0.05f, notch, gold);
  panel(in + f.w * 0.05f + 3, notch, mix(field, accent, 0.35f));
  kit::aroundBorder({in + 6, in + 6, f.w - 2 * in - 12, f.h - 2 * in - 12}, f.w * 0.04f, f.w * 0.06f,
                    [&](P c, float s) { kit::diamond(f, c, s * 0.22f, s * 0.22f, ivory); });
  const P c{f.w * 0.5f, f.h * 0.5f};
  for (int k = 0; k < 4; ++k) {  // corner fans inside the panel
    // `o` is where the innermost panel's corner would be without its notch. Moving by `notch` in
    // both directions gives the notch's inner corner, on which the rosette is centred.
    const P o{k & 1 ? f.w - in - f.w * 0.05f - 3 : in + f.w * 0.05f + 3, k & 2 ? f.h - in - f.w * 0.05f - 3 : in + f.w * 0.05f + 3};
    kit::rosette(f, {o.x + (k & 1 ? -1 : 1) * notch, o.y + (k & 2 ? -1 : 1) * notch}, f.w * 0.07f, 8, ivory, gold);
  }
  pendants(f, st, c, f.w * 0.28f, 1.25f);
  medallion(f, st, c, f.w * 0.28f);
}

}  // namespace

void drawRoyalCarpet(int design, Image& img, Rect body) {
  // `design` has to lie within the kRoyalDesigns numbers that start at kFirstRoyalDesign, because
  // the difference is used directly as an index.
  const RoyalStyle& st = kStyles[design - kFirstRoyalDesign];
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent), dark = hex(st.dark);
  fillRect(img, body.x, body.y, body.w, body.h, dark);
  // Border widths depend on the body's width alone, so they are equal on all four sides. For a
  // width of 1000 with two minor bands each side takes 12 + 64 + 100 + 64 = 240, leaving a field
  // 520 wide; with one band it is 648.
  const float minor = body.w * 0.032f, main = body.w * 0.1f;
  Rect r = body.inset(body.w * 0.012f);
  for (int i = 0; i < st.minorBands; ++i) {
    minorBand(img, r, minor, i % 2 ? accent : ivory, i % 2 ? ivory : accent, gold);
    r = r.inset(minor);
  }
  fillRect(img, r.x, r.y, r.w, r.h, border);
  // Motifs alternate along each side, counted from the border's top left corner.
  kit::aroundBorder(r, main, main * 0.95f, [&](P c, float s) {
    // Along each side one of the two coordinates stays constant, so the sum grows or shrinks by
    // one spacing per motif and the rounded index alternates between odd and even. The divisor has
    // to match the spacing passed to aroundBorder.
    borderMotif(img, st, c, s, static_cast<int>(std::lround((c.x - r.x + c.y - r.y) / (main * 0.95f))));
  });
  // The squares are painted after the motifs and cover any that reach into the corners, so the two
  // directions need not meet neatly there.
  for (int k = 0; k < 4; ++k) {  // corner squares
    const P c{k & 1 ? r.x + r.w - main / 2 : r.x + main / 2, k & 2 ? r.y + r.h - main / 2 : r.y + main / 2};
    fillRect(img, c.x - main / 2, c.y - main / 2, main, main, dark);
    kit::rosette(img, c, main * 0.4f, 8, gold, accent);
  }
  r = r.inset(main);
  for (int i = 0; i < st.minorBands; ++i) {
    // The colours are swapped compared with the outer bands. With two bands on each side this
    // mirrors them about the main border: the accent ground is next to it on both sides and ivory
    // lies farther away.
    minorBand(img, r, minor, i % 2 ? ivory : accent, i % 2 ? accent : ivory, gold);
    r = r.inset(minor);
  }
  // Field, drawn on its own layer so that spandrels and lattice stop at its edge.
  Image f(static_cast<int>(r.w), static_cast<int>(r.h));
  fill(f, field);
  using Compose = void (*)(Image&, const RoyalStyle&);
  // The entries have to stay in the order of the Layout values, which index this table without any
  // further mapping.
  static constexpr Compose kLayouts[] = {classicField, starField,    prayerField,   tripleField,
                                         gardenField,  treeField,    trellisField,  frameField};
  kLayouts[static_cast<int>(st.layout)](f, st);
  // Size and position are cut to whole pixels, so the layer can fall short of the inner edge by a
  // fraction of a pixel.
  blendOver(img, f, static_cast<int>(r.x), static_cast<int>(r.y));
}

}  // namespace art
