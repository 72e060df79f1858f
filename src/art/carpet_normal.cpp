// Normal carpets: modern, friendly, two or three colours each.
#include <cmath>
#include <iterator>

#include "art/carpet_designs.h"
#include "art/carpet_kit.h"
#include "art/noise.h"

namespace art {

namespace {

using kit::Rect;

// Fractional part that also repeats correctly below zero: -0.25 gives 0.75.
float wrap01(float v) { return v - std::floor(v); }

// Thin guard lines along the inside of a rectangle.
void guard(Image& img, Rect r, float width, Rgba c) {
  // Each strip runs the full side, so the corners are painted twice; the colours passed in are
  // opaque, so this does not show.
  fillRect(img, r.x, r.y, r.w, width, c);
  fillRect(img, r.x, r.y + r.h - width, r.w, width, c);
  fillRect(img, r.x, r.y, width, r.h, c);
  fillRect(img, r.x + r.w - width, r.y, width, r.h, c);
}

// Level 1: teal, coral, mustard and cream; lattice field with a stepped diamond medallion.
void level1(Image& img, Rect body) {
  const Rgba teal = hex(0x1F6F78), deep = hex(0x134950), coral = hex(0xEE6C4D), mustard = hex(0xF4B942),
             cream = hex(0xF8EEDC);
  const float b = body.w * 0.09f;
  fillRect(img, body.x, body.y, body.w, body.h, teal);
  guard(img, body, body.w * 0.012f, deep);
  const Rect ring = body.inset(body.w * 0.012f);
  // The two cream lines enclose the strip from 0.1 b to 0.9 b, and the motifs below use that same
  // strip as their band, which centres them at 0.5 b.
  guard(img, ring.inset(b * 0.1f), 3, cream);
  guard(img, ring.inset(b * 0.9f - 3), 3, cream);
  kit::aroundBorder(ring.inset(b * 0.1f), b * 0.8f, b * 0.8f, [&](P c, float s) {
    kit::steppedDiamond(img, c, s * 0.36f, 3, mustard);
    kit::diamond(img, c, s * 0.12f, s * 0.12f, coral);
  });
  const Rect inner = ring.inset(b);
  fillRect(img, inner.x, inner.y, inner.w, inner.h, coral);
  const Rect field = inner.inset(b * 0.16f);
  // The field is drawn in its own picture with its origin at 0, so lattice, dots and corners that
  // run past its edges are cut off instead of spilling onto the border.
  Image f(static_cast<int>(field.w), static_cast<int>(field.h));
  fill(f, cream);
  const float cell = f.w / 9.0f;
  kit::lattice(f, {0, 0, static_cast<float>(f.w), static_cast<float>(f.h)}, cell, 2.5f,
               withAlpha(teal, 0.35f));
  // Odd rows shift by half a cell, which puts every dot on a crossing of the lattice lines: there
  // both x + y and x - y are whole multiples of cell. The loops run one cell over so the far edges
  // are covered.
  for (int j = 0; j * cell * 0.5f <= f.h + cell; ++j)
    for (int i = 0; i * cell <= f.w + cell; ++i)
      kit::diamond(f, {i * cell + (j % 2) * cell * 0.5f, j * cell * 0.5f}, cell * 0.09f, cell * 0.09f,
                   withAlpha(coral, 0.8f));
  // Corner spandrels.
  const float cs = f.w * 0.3f;
  for (int k = 0; k < 4; ++k) {
    // Bit 0 of k picks the right side and bit 1 the bottom, while dx and dy point back into the
    // field; k = 3 is the bottom right corner with both at -1.
    const float sx = k & 1 ? f.w : 0, sy = k & 2 ? f.h : 0, dx = k & 1 ? -1.0f : 1.0f, dy = k & 2 ? -1.0f : 1.0f;
    const P tri[3] = {{sx, sy}, {sx + dx * cs, sy}, {sx, sy + dy * cs}};
    fillPolygon(f, tri, teal);
    // The three triangles share the corner and shrink to 72% and 45%, so painting them from large
    // to small leaves teal and mustard bands around a cream core.
    const P in[3] = {{sx, sy}, {sx + dx * cs * 0.72f, sy}, {sx, sy + dy * cs * 0.72f}};
    fillPolygon(f, in, mustard);
    const P core[3] = {{sx, sy}, {sx + dx * cs * 0.45f, sy}, {sx, sy + dy * cs * 0.45f}};
    fillPolygon(f, core, cream);
    kit::steppedDiamond(f, {sx + dx * cs * 0.12f, sy + dy * cs * 0.12f}, cs * 0.08f, 2, coral);
  }
  // Medallion: nested diamonds with a stepped core and pendants.
  const P c{f.w * 0.5f, f.h * 0.5f};
  const float rx = f.w * 0.4f, ry = f.h * 0.3f;
  // Pendants go in before the medallion. Each reaches 0.03 of the field's width past the
  // medallion's tip towards the centre, and the medallion then covers that part, so they look
  // attached.
  for (int s = -1; s <= 1; s += 2) {
    kit::diamond(f, {c.x, c.y + s * (ry + f.w * 0.06f)}, f.w * 0.06f, f.w * 0.09f, teal);
    kit::diamond(f, {c.x, c.y + s * (ry + f.w * 0.06f)}, f.w * 0.03f, f.w * 0.045f, mustard);
  }
  // Each diamond paints over the middle of the one before, leaving only a thin rim of it, so the
  // order from large to small matters.
  kit::diamond(f, c, rx, ry, teal);
  kit::diamond(f, c, rx * 0.93f, ry * 0.93f, cream);
  kit::diamond(f, c, rx * 0.86f, ry * 0.86f, coral);
  kit::diamond(f, c, rx * 0.8f, ry * 0.8f, cream);
  // The step count falls with the radius to keep the stairs alike in size: 0.62 / 6.5 is about
  // 0.095 of rx for the first and 0.26 / 3.5 about 0.074 for the last.
  kit::steppedDiamond(f, c, rx * 0.62f, 6, teal);
  kit::steppedDiamond(f, c, rx * 0.5f, 5, mustard);
  kit::steppedDiamond(f, c, rx * 0.38f, 4, coral);
  kit::steppedDiamond(f, c, rx * 0.26f, 3, cream);
  kit::nordicStar(f, c, rx * 0.22f, teal);
  fillCircle(f, c.x, c.y, rx * 0.035f, coral);
  // Quarter turns place a small diamond towards each tip, at 70% of the medallion's own width and
  // height.
  for (int k = 0; k < 4; ++k) {
    const float a = k * 1.5707963f;
    kit::diamond(f, {c.x + std::cos(a) * rx * 0.7f, c.y + std::sin(a) * ry * 0.7f}, rx * 0.045f, rx * 0.045f, teal);
  }
  blendOver(img, f, static_cast<int>(field.x), static_cast<int>(field.y));
}

// Field painted by a computed pattern inside a plain band border with guard lines.
template <class ColourAt>
void banded(Image& img, Rect body, Rgba band, Rgba line, float bandRatio, const ColourAt& colourAt) {
  fillRect(img, body.x, body.y, body.w, body.h, band);
  const float b = body.w * bandRatio;
  guard(img, body.inset(b * 0.22f), 3, line);
  const Rect field = body.inset(b);
  // The negative inset grows the rectangle: the line covers 6 to 2 pixels outside the field,
  // leaving 2 pixels of band colour between them.
  guard(img, field.inset(-6), 4, line);
  // Patterns get coordinates from the field's corner. Sampling starts at the whole pixel at or
  // before that corner, so x and y can be slightly negative. The callbacks run on several threads
  // and may only read what they capture.
  kit::shade(img, field, [&](float x, float y) { return colourAt(x - field.x, y - field.y, field); });
}

void level2(Image& img, Rect body) {  // stripes
  const Rgba navy = hex(0x24355C), mustard = hex(0xE9B44C), cream = hex(0xF4ECDD), terracotta = hex(0xC8553D);
  static constexpr float widths[] = {0.06f, 0.012f, 0.03f, 0.012f, 0.1f, 0.02f, 0.045f, 0.02f};
  const Rgba colours[] = {navy, cream, mustard, cream, cream, terracotta, navy, cream};
  banded(img, body, navy, mustard, 0.06f, [&](float, float y, Rect f) {
    float t = std::fabs(y / f.h - 0.5f) * 2;  // symmetric about the middle
    // Repeats the stripe sequence 1.7 times from the middle to each end, scaled to the units of
    // the widths table.
    t = wrap01(t * 1.7f) * 0.36f;
    // Walks the stripes, taking off each width until t falls inside one: 0.10 passes 0.06 and
    // 0.012, leaving 0.028, which lies in the mustard stripe of 0.03. The widths add up to 0.299
    // while t can approach 0.36, so the index wraps to the first stripe instead of running off the
    // table.
    for (int i = 0;; i = (i + 1) % 8) {
      if (t < widths[i]) return colours[i];
      t -= widths[i];
    }
  });
  // Must use the same ratio as the border passed to banded above, or the stitches no longer line
  // up with the field.
  const Rect field = body.inset(body.w * 0.06f);
  for (float y = field.y + 30; y < field.y + field.h; y += field.h / 7)
    for (float x = field.x + 12; x < field.x + field.w - 12; x += 24)
      fillRect(img, x, y, 12, 3, withAlpha(cream, 0.7f));
}

void level3(Image& img, Rect body) {  // gingham checks
  const Rgba sage = hex(0x7FAF8A), green = hex(0x2F5D46), cream = hex(0xF6F0E2);
  banded(img, body, green, cream, 0.07f, [&](float x, float y, Rect f) {
    // One period serves both directions, so the checks are square, with eight pairs across the
    // field.
    const float p = f.w / 8;
    const bool vx = wrap01(x / p) < 0.5f, vy = wrap01(y / p) < 0.5f;
    Rgba c = cream;
    // Where a tinted column meets a tinted row the mix is applied twice, giving the darkest check;
    // one alone gives the middle tone and neither leaves cream.
    if (vx) c = mix(c, sage, 0.55f);
    if (vy) c = mix(c, sage, 0.55f);
    // 0.25 is the middle of a tinted half, so the pale thread runs down the centre of each tinted
    // column and row.
    const bool thread = std::fabs(wrap01(x / p) - 0.25f) < 0.02f || std::fabs(wrap01(y / p) - 0.25f) < 0.02f;
    return thread ? mix(c, cream, 0.6f) : c;
  });
  // Half the border ratio of 0.07, so the dashes start from the middle of the border.
  const Rect r = body.inset(body.w * 0.035f);
  for (float x = r.x; x < r.x + r.w; x += 22) {
    fillRect(img, x, r.y, 11, 3, cream);
    fillRect(img, x, r.y + r.h - 3, 11, 3, cream);
  }
}

void level4(Image& img, Rect body) {  // chevrons
  const Rgba coral = hex(0xE76F51), sand = hex(0xF4E3C1), charcoal = hex(0x2F3E46);
  const Rgba seq[] = {coral, sand, charcoal, sand};
  banded(img, body, charcoal, sand, 0.065f, [&](float x, float y, Rect f) {
    const float period = f.w / 6;
    const float tri = std::fabs(wrap01(x / period) - 0.5f) * 2;
    // The triangle wave moves the stripes by up to half a period. In a field of 600 by 960, the
    // period is 100 and a stripe 60 high: at the left edge the shift is 50, so the first stripe
    // ends at y = 10.
    const float v = (y + tri * period * 0.5f) / (f.h / 16);
    const int band = static_cast<int>(std::floor(v));
    // The double remainder keeps the index in 0..3 even for a sample just above the field, where
    // band -1 becomes 3. Sand is listed twice so that it separates coral from charcoal.
    return seq[((band % 4) + 4) % 4];
  });
}

void level5(Image& img, Rect body) {  // harlequin diamonds
  const Rgba pink = hex(0xE5989B), plum = hex(0x6D597A), ivory = hex(0xFFF1E6);
  banded(img, body, plum, ivory, 0.07f, [&](float x, float y, Rect f) {
    const float dw = f.w / 6, dh = dw * 1.5f;
    // Whole values of u and v are two sets of slanted lines that cut the field into diamonds dw
    // wide and dh tall.
    const float u = x / dw + y / dh, v = x / dw - y / dh;
    const int parity = static_cast<int>(std::floor(u) + std::floor(v));
    const float edge = std::min({wrap01(u), 1 - wrap01(u), wrap01(v), 1 - wrap01(v)});
    if (edge < 0.03f) return ivory;
    // The sum can be negative because v falls with y, but an odd one still leaves a remainder
    // other than 0, so the colours keep alternating.
    return parity % 2 ? pink : mix(pink, ivory, 0.55f);
  });
  // Repeats the border ratio and diamond size used in the pattern above; change them together.
  const Rect f = body.inset(body.w * 0.07f);
  const float dw = f.w / 6, dh = dw * 1.5f;
  for (int j = 0; j * dh * 0.5f <= f.h; ++j)
    for (int i = 0; i * dw <= f.w; ++i)
      if ((i + j) % 2 == 0) kit::diamond(img, {f.x + i * dw, f.y + j * dh * 0.5f + dh * 0.5f}, 7, 10, plum);
  // The motif band spans 0.012 to 0.058 of the width, so its diamonds sit at 0.035, the middle of
  // the 0.07 border.
  kit::aroundBorder(body.inset(body.w * 0.012f), body.w * 0.046f, body.w * 0.06f,
                    [&](P c, float s) { kit::diamond(img, c, s * 0.28f, s * 0.28f, ivory); });
}

void level6(Image& img, Rect body) {  // kilim bands
  const Rgba rust = hex(0xB5523B), ochre = hex(0xD9A441), ink = hex(0x2B2D42), cream = hex(0xF2E8D5);
  fillRect(img, body.x, body.y, body.w, body.h, ink);
  const Rect field = body.inset(body.w * 0.05f);
  fillRect(img, field.x, field.y, field.w, field.h, cream);
  const float bh = field.h / 9;
  for (int k = 0; k < 9; ++k) {
    const Rect band{field.x, field.y + k * bh, field.w, bh};
    const float n = 7;
    const float step = band.w / n;
    // Three band types take turns, so the nine bands show each type three times.
    switch (k % 3) {
      case 0:
        fillRect(img, band.x, band.y + bh * 0.12f, band.w, bh * 0.76f, rust);
        for (int i = 0; i < n; ++i) {
          const P c{band.x + (i + 0.5f) * step, band.cy()};
          kit::steppedDiamond(img, c, bh * 0.34f, 4, ochre);
          kit::steppedDiamond(img, c, bh * 0.18f, 2, ink);
          kit::diamond(img, c, 4, 4, cream);
        }
        break;
      case 1:
        // Teeth from the upper and lower edges point at each other and take 30% of the height
        // each; the zigzag swings within the 40% left between them.
        kit::teeth(img, {band.x, band.y, band.w, bh * 0.3f}, step / 2, true, false, ink);
        kit::teeth(img, {band.x, band.y + bh * 0.7f, band.w, bh * 0.3f}, step / 2, false, false, ink);
        kit::zigzag(img, band, step, bh * 0.2f, 5, false, rust);
        break;
      default:
        fillRect(img, band.x, band.y + bh * 0.3f, band.w, bh * 0.4f, ochre);
        for (int i = 0; i < 2 * n; ++i) {
          // Half-size steps give 14 crosses, twice the number of diamonds in the rust bands.
          const P c{band.x + (i + 0.5f) * step / 2, band.cy()};
          fillRect(img, c.x - 9, c.y - 3, 18, 6, ink);
          fillRect(img, c.x - 3, c.y - 9, 6, 18, ink);
        }
    }
  }
  // The teeth are 0.04 of the width deep and the border 0.05, so their tips stop short of the
  // field.
  kit::teeth(img, {body.x, body.y, body.w, body.w * 0.04f}, body.w / 24, true, false, ochre);
  kit::teeth(img, {body.x, body.y + body.h - body.w * 0.04f, body.w, body.w * 0.04f}, body.w / 24, false, false,
             ochre);
}

void level7(Image& img, Rect body) {  // Scandinavian stars
  const Rgba red = hex(0xC23B3B), white = hex(0xF7F3EA), navy = hex(0x1D3557);
  fillRect(img, body.x, body.y, body.w, body.h, navy);
  const float b = body.w * 0.08f;
  const Rect ring = body.inset(b * 0.15f);
  // The pointDown flags differ from side to side so that all four rows point inwards; for the
  // vertical ones true means right.
  kit::teeth(img, {ring.x, ring.y, ring.w, b * 0.3f}, b * 0.4f, true, false, white);
  kit::teeth(img, {ring.x, ring.y + ring.h - b * 0.3f, ring.w, b * 0.3f}, b * 0.4f, false, false, white);
  kit::teeth(img, {ring.x, ring.y, b * 0.3f, ring.h}, b * 0.4f, true, true, white);
  kit::teeth(img, {ring.x + ring.w - b * 0.3f, ring.y, b * 0.3f, ring.h}, b * 0.4f, false, true, white);
  const Rect field = body.inset(b);
  fillRect(img, field.x, field.y, field.w, field.h, white);
  const int cols = 4;
  const float cell = field.w / cols;
  // Only whole square cells are used and the rest is split above and below: a field of 720 by 1000
  // has cells of 180, 5 rows, and 50 pixels left at each end.
  const int rows = static_cast<int>(field.h / cell);
  const float oy = (field.h - rows * cell) / 2;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      const P c{field.x + (i + 0.5f) * cell, field.y + oy + (j + 0.5f) * cell};
      kit::nordicStar(img, c, cell * 0.42f, (i + j) % 2 ? navy : red);
      fillRect(img, c.x - 3, c.y - 3, 6, 6, white);
    }
  // The inclusive bounds put a cross on every cell corner, including those on the field's edges,
  // where its arms reach out over the border.
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= cols; ++i) {
      const P c{field.x + i * cell, field.y + oy + j * cell};
      fillRect(img, c.x - 10, c.y - 2.5f, 20, 5, red);
      fillRect(img, c.x - 2.5f, c.y - 10, 5, 20, red);
    }
}

void level8(Image& img, Rect body) {  // waves
  const Rgba blue = hex(0x2F6690), aqua = hex(0x81C3D7), cream = hex(0xF1F5F2);
  const Rgba seq[] = {blue, aqua, cream, aqua};
  banded(img, body, blue, cream, 0.06f, [&](float x, float y, Rect f) {
    const float period = f.w / 3;
    // Three full waves cross the field, each moving the stripes by up to 1/40 of its height, a
    // little over half a stripe.
    const float wave = std::sin(x / period * 6.2831853f) * f.h / 40;
    const float v = (y + wave) / (f.h / 22);
    const int band = static_cast<int>(std::floor(v));
    const float edge = std::fabs(wrap01(v) - 0.5f);
    // Near the top the wave can push v below zero, so band -1 has to map to the last colour.
    const Rgba c = seq[((band % 4) + 4) % 4];
    // Tints the outer 5% at both sides of each stripe, which draws a soft line where two stripes
    // meet.
    return edge > 0.45f ? mix(c, blue, 0.3f) : c;
  });
}

void level9(Image& img, Rect body) {  // quarter-ring tiles
  const Rgba mustard = hex(0xF2A541), teal = hex(0x2A9D8F), cream = hex(0xF7EFE0), dark = hex(0x264653);
  banded(img, body, dark, mustard, 0.07f, [&](float x, float y, Rect f) {
    const float cell = f.w / 5;
    const int i = static_cast<int>(std::floor(x / cell)), j = static_cast<int>(std::floor(y / cell));
    // The tile's numbers alone decide which corner its rings start from, so every sample in a tile
    // agrees and the carpet comes out the same each time.
    const int o = static_cast<int>(hash2(i, j, 9) * 4);
    const float lx = wrap01(x / cell), ly = wrap01(y / cell);
    const float cx = o & 1 ? 1.0f : 0.0f, cy = o & 2 ? 1.0f : 0.0f;
    const float d = std::hypot(lx - cx, ly - cy);
    if (d > 0.95f) return (i + j) % 2 ? cream : mix(cream, mustard, 0.25f);
    // Distance is in tile widths, with rings 1/6 wide: 0.4 falls in ring 2, which is coloured, and
    // 0.6 in ring 3, which is cream. The cut at 0.95 leaves ring 5 as the outermost.
    const int ring = static_cast<int>(d * 6);
    return ring % 2 ? cream : ((i + j) % 2 ? teal : mustard);
  });
}

void level10(Image& img, Rect body) {  // triangle mosaic with a medallion
  const Rgba terracotta = hex(0xD8572A), olive = hex(0x6B705C), beige = hex(0xEDE0D4);
  const Rgba palette[] = {terracotta, olive, beige, mix(beige, terracotta, 0.35f)};
  banded(img, body, olive, beige, 0.065f, [&](float x, float y, Rect f) {
    const float t = f.w / 8;
    const int i = static_cast<int>(std::floor(x / t)), j = static_cast<int>(std::floor(y / t));
    // Splits each square along the diagonal from bottom left to top right.
    const bool upper = wrap01(x / t) + wrap01(y / t) < 1;
    // Doubling i gives both halves their own key: square 3 uses 6 and 7, square 4 uses 8 and 9, so
    // the two triangles are coloured independently.
    return palette[static_cast<int>(hash2(i * 2 + upper, j, 10) * 4)];
  });
  const P c{body.cx(), body.cy()};
  // Both radii come from the width, so the medallion keeps its shape whatever the carpet's height.
  kit::diamond(img, c, body.w * 0.3f, body.w * 0.42f, olive);
  kit::diamond(img, c, body.w * 0.27f, body.w * 0.38f, beige);
  kit::steppedDiamond(img, c, body.w * 0.2f, 5, terracotta);
  kit::steppedDiamond(img, c, body.w * 0.12f, 3, beige);
  kit::diamond(img, c, body.w * 0.04f, body.w * 0.04f, olive);
}

}  // namespace

// Looks the design up in a table of functions, so adding one means extending both the table and
// kNormalDesigns; the assertion stops the build if they disagree.
void drawNormalCarpet(int design, Image& img, kit::Rect body) {
  using Design = void (*)(Image&, Rect);
  static constexpr Design designs[] = {level1, level2, level3, level4, level5,
                                       level6, level7, level8, level9, level10};
  static_assert(std::size(designs) == kNormalDesigns);
  // There is no range check here: design must be 1 to kNormalDesigns, which carpet() ensures by
  // clamping and choosing the family first.
  designs[design - 1](img, body);
}

}  // namespace art
