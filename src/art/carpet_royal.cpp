// Royal carpets (levels 11-19): central medallion, corner spandrels and nested borders.
#include <cmath>

#include "art/carpet_designs.h"
#include "art/carpet_kit.h"

namespace art {

namespace {

using kit::Rect;

struct RoyalStyle {
  std::uint32_t field, border, ivory, gold, accent, dark;
  int lobes;       // bumps of the medallion's outline
  int motif;       // main border motif: 0 rosettes, 1 stars, 2 tulips
  bool lozenge;    // a diamond-shaped inner field around the medallion
  int minorBands;  // narrow borders on each side of the main border
};

constexpr RoyalStyle kStyles[9] = {
    {0x9E1B22, 0x1B2A4A, 0xF3E6CC, 0xD4A534, 0x2E5E8C, 0x3A0C10, 16, 0, true, 1},
    {0x1B2A4A, 0x9E1B22, 0xF1E3C6, 0xD9AE43, 0xB83A32, 0x0D1526, 8, 1, false, 2},
    {0xF0E2C4, 0x1F3357, 0xFFF6E2, 0xC9982E, 0xA3242B, 0x14203A, 12, 2, true, 1},
    {0x7A1630, 0xC99A33, 0xF4E7CF, 0xE2BC55, 0x203A66, 0x3A0A18, 10, 0, false, 2},
    {0xC58B2C, 0x1E2E52, 0xF6EBD3, 0xF0CF6E, 0x9B1F26, 0x121C33, 16, 1, true, 1},
    {0x14274E, 0xF0E1C2, 0xFFF7E6, 0xD6A63B, 0xA8262E, 0x0A142B, 12, 2, false, 2},
    {0xA7202A, 0xD7A940, 0xF5E9D0, 0xF1CC64, 0x1C2D55, 0x4A0E13, 8, 1, true, 2},
    {0xB8485A, 0x163B4F, 0xF8EBD8, 0xE0B452, 0x6B1526, 0x0C2430, 14, 0, true, 1},
    {0x111A33, 0xC4962F, 0xF2E4C8, 0xEBC55C, 0xA11D28, 0x05080F, 16, 2, true, 2},
};

void tulip(Image& img, P c, float s, Rgba petal, Rgba leaf) {
  const P cup[5] = {{c.x - s * 0.5f, c.y - s * 0.25f}, {c.x - s * 0.2f, c.y - s * 0.05f}, {c.x, c.y - s * 0.55f},
                    {c.x + s * 0.2f, c.y - s * 0.05f}, {c.x + s * 0.5f, c.y - s * 0.25f}};
  fillEllipse(img, c.x, c.y + s * 0.05f, s * 0.38f, s * 0.3f, petal);
  fillPolygon(img, cup, petal, s * 0.03f);
  fillEllipse(img, c.x - s * 0.3f, c.y + s * 0.38f, s * 0.22f, s * 0.09f, leaf);
  fillEllipse(img, c.x + s * 0.3f, c.y + s * 0.38f, s * 0.22f, s * 0.09f, leaf);
}

void borderMotif(Image& img, const RoyalStyle& st, P c, float s, int index) {
  const Rgba ivory = hex(st.ivory), gold = hex(st.gold), accent = hex(st.accent), dark = hex(st.dark);
  if (index % 2) {
    kit::diamond(img, c, s * 0.18f, s * 0.18f, gold);
    fillCircle(img, c.x, c.y, s * 0.06f, dark);
    return;
  }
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
  fillRect(img, outer.x, outer.y, outer.w, outer.h, bg);
  kit::aroundBorder(outer, band, band * 0.9f, [&](P c, float s) { kit::diamond(img, c, s * 0.3f, s * 0.3f, motif); });
  const float l = std::max(2.0f, band * 0.1f);
  fillRect(img, outer.x, outer.y, outer.w, l, line);
  fillRect(img, outer.x, outer.y + outer.h - l, outer.w, l, line);
  fillRect(img, outer.x, outer.y, l, outer.h, line);
  fillRect(img, outer.x + outer.w - l, outer.y, l, outer.h, line);
}

// Layered lobed medallion; `scale` 1 is the central one, corners reuse it.
void medallion(Image& img, const RoyalStyle& st, P c, float r) {
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent), dark = hex(st.dark);
  const int n = st.lobes;
  kit::fillPolar(img, c, r, [&](float a) { return kit::lobed(a, r, n, 0.14f); }, gold);
  kit::fillPolar(img, c, r, [&](float a) { return kit::lobed(a, r * 0.95f, n, 0.14f); }, border);
  kit::fillPolar(img, c, r, [&](float a) { return kit::lobed(a, r * 0.8f, n, 0.2f, 3.14159f / n); }, ivory);
  for (int k = 0; k < n; ++k) {
    const float a = k * 6.2831853f / n;
    const P p{c.x + std::cos(a) * r * 0.86f, c.y + std::sin(a) * r * 0.86f};
    fillCircle(img, p.x, p.y, r * 0.035f, ivory);
  }
  kit::fillPolar(img, c, r, [&](float a) { return kit::lobed(a, r * 0.64f, n / 2, 0.22f); }, field);
  for (int k = 0; k < n / 2; ++k) {
    const float a = k * 6.2831853f / (n / 2) + 3.14159f / (n / 2);
    const P p{c.x + std::cos(a) * r * 0.5f, c.y + std::sin(a) * r * 0.5f};
    kit::rosette(img, p, r * 0.09f, 6, gold, dark);
  }
  fillPolygon(img, starPoints(c, r * 0.4f, r * 0.24f, 8), accent);
  kit::rosette(img, c, r * 0.28f, 8, ivory, accent);
  fillPolygon(img, starPoints(c, r * 0.12f, r * 0.06f, 8), gold);
}

}  // namespace

void drawRoyalCarpet(int level, Image& img, Rect body) {
  const RoyalStyle& st = kStyles[level - 11];
  const Rgba field = hex(st.field), border = hex(st.border), ivory = hex(st.ivory), gold = hex(st.gold),
             accent = hex(st.accent), dark = hex(st.dark);
  fillRect(img, body.x, body.y, body.w, body.h, dark);
  const float minor = body.w * 0.032f, main = body.w * 0.1f;
  Rect r = body.inset(body.w * 0.012f);
  for (int i = 0; i < st.minorBands; ++i) {
    minorBand(img, r, minor, i % 2 ? accent : ivory, i % 2 ? ivory : accent, gold);
    r = r.inset(minor);
  }
  fillRect(img, r.x, r.y, r.w, r.h, border);
  int index = 0;
  kit::aroundBorder(r, main, main * 0.95f, [&](P c, float s) { borderMotif(img, st, c, s, index++); });
  for (int k = 0; k < 4; ++k) {  // corner squares
    const P c{k & 1 ? r.x + r.w - main / 2 : r.x + main / 2, k & 2 ? r.y + r.h - main / 2 : r.y + main / 2};
    fillRect(img, c.x - main / 2, c.y - main / 2, main, main, dark);
    kit::rosette(img, c, main * 0.4f, 8, gold, accent);
  }
  r = r.inset(main);
  for (int i = 0; i < st.minorBands; ++i) {
    minorBand(img, r, minor, i % 2 ? ivory : accent, i % 2 ? accent : ivory, gold);
    r = r.inset(minor);
  }
  // Field, drawn on its own layer so that spandrels and lattice stop at its edge.
  Image f(static_cast<int>(r.w), static_cast<int>(r.h));
  fill(f, field);
  const float cell = f.w / 10.0f;
  for (int j = 0; j * cell * 0.5f <= f.h + cell; ++j)
    for (int i = 0; i * cell <= f.w + cell; ++i) {
      const P c{i * cell + (j % 2) * cell * 0.5f, j * cell * 0.5f};
      kit::fillPolar(f, c, cell * 0.18f, [&](float a) { return kit::lobed(a, cell * 0.18f, 4, 0.6f); },
                     withAlpha(mix(field, ivory, 0.5f), 0.55f));
      fillCircle(f, c.x, c.y, cell * 0.04f, withAlpha(gold, 0.8f));
    }
  const P c{f.w * 0.5f, f.h * 0.5f};
  if (st.lozenge) {
    kit::diamond(f, c, f.w * 0.48f, f.h * 0.46f, gold);
    kit::diamond(f, c, f.w * 0.46f, f.h * 0.44f, ivory);
    kit::diamond(f, c, f.w * 0.43f, f.h * 0.41f, mix(ivory, field, 0.18f));
    for (int k = -3; k <= 3; ++k)
      for (int s = -1; s <= 1; s += 2)
        if (k != 0) kit::rosette(f, {c.x + k * f.w * 0.045f, c.y + s * f.h * (0.41f - std::abs(k) * 0.045f * 0.96f)},
                                 f.w * 0.025f, 6, accent, gold);
  }
  for (int k = 0; k < 4; ++k) medallion(f, st, {k & 1 ? f.w - 1.0f : 0.0f, k & 2 ? f.h - 1.0f : 0.0f}, f.w * 0.3f);
  const float mr = f.w * 0.3f;
  for (int s = -1; s <= 1; s += 2) {  // pendants above and below the medallion
    const P p{c.x, c.y + s * mr * 1.18f};
    kit::diamond(f, p, mr * 0.2f, mr * 0.24f, gold);
    kit::diamond(f, p, mr * 0.13f, mr * 0.16f, border);
    fillCircle(f, p.x, p.y + s * mr * 0.32f, mr * 0.07f, gold);
  }
  medallion(f, st, c, mr);
  blendOver(img, f, static_cast<int>(r.x), static_cast<int>(r.y));
}

}  // namespace art
