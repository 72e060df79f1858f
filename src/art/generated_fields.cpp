// The fields of generated carpets: seven repeating patterns, each symmetric about the field's
// middle both ways, and the medallions that sit over them.
#include <cmath>

#include "art/generated_look.h"
#include "art/steady_math.h"

namespace art::generated {

namespace {

using steady::Inks;

Inks inksOn(const Look& k, Role body, Role detail, Role core) { return {k[body], k[detail], k[core]}; }

// The layered medallion of the design's kind, radius r across and ry up and down (the diamond
// and stepped ones stretch; the round ones keep to r).
void medallion(Image& f, const Look& k, P c, float r, float ry) {
  // Each kind is painted from the outside in: every smaller shape covers the middle of the one
  // before and leaves a ring of it showing, so the order of the calls is the design.
  const CarpetDesign& d = k.design;
  const int n = d.lobes;
  const Inks heart = inksOn(k, kLight, kAccent, kGold);
  switch (d.medallion) {
    case Medallion::Lobed:
      steady::fillLobed(f, c, r, n, 0.14f, k[kGold]);
      steady::fillLobed(f, c, r * 0.95f, n, 0.14f, k[kBorder]);
      steady::fillLobed(f, c, r * 0.8f, n, 0.2f, k[kLight], 0.5f / n);
      for (int i = 0; i < n; ++i) {
        const P p = steady::onCircle(c, r * 0.86f, static_cast<float>(i) / n);
        fillCircle(f, p.x, p.y, r * 0.035f, k[kLight]);
      }
      // Half as many lobes inside, in whole-number division: 9 outer lobes give 4 inner ones. The
      // rosettes below use the same n / 2, so their count keeps to the inner lobes.
      steady::fillLobed(f, c, r * 0.64f, n / 2, 0.22f, k[kField]);
      for (int i = 0; i < n / 2; ++i)
        steady::rosette(f, steady::onCircle(c, r * 0.5f, (i + 0.5f) / (n / 2)), r * 0.09f, 6, k[kGold], k[kDark]);
      fillPolygon(f, steady::starPoints(c, r * 0.4f, r * 0.24f, 8), k[kAccent]);
      steady::motif(f, d.motif, c, r * 0.28f, heart);
      break;
    case Medallion::Star:
      fillPolygon(f, steady::starPoints(c, r, r * 0.72f, 8), k[kGold], r * 0.02f);
      fillPolygon(f, steady::starPoints(c, r * 0.93f, r * 0.67f, 8), k[kBorder]);
      fillPolygon(f, steady::starPoints(c, r * 0.8f, r * 0.58f, 8), k[kLight]);
      for (int i = 0; i < 8; ++i)
        steady::rosette(f, steady::onCircle(c, r * 0.66f, -0.25f + i / 8.0f), r * 0.08f, 6, k[kAccent], k[kGold]);
      // The extra 1/16 is half of the 1/8 step between the rosettes above, which turns this inner
      // star half a step from them.
      fillPolygon(f, steady::starPoints(c, r * 0.52f, r * 0.38f, 8, -0.25f + 1.0f / 16), k[kAccent]);
      fillPolygon(f, steady::starPoints(c, r * 0.44f, r * 0.32f, 8, -0.25f + 1.0f / 16), k[kDark]);
      steady::motif(f, d.motif, c, r * 0.3f, inksOn(k, kGold, kField, kLight));
      break;
    case Medallion::Stepped:
      // steppedDiamond takes a single radius, so this kind is sized by ry in both directions and r
      // plays no part. The step count falls with the radius, from 7 to 4.
      kit::steppedDiamond(f, c, ry, 7, k[kGold]);
      kit::steppedDiamond(f, c, ry * 0.92f, 7, k[kBorder]);
      kit::steppedDiamond(f, c, ry * 0.72f, 6, k[kLight]);
      kit::steppedDiamond(f, c, ry * 0.56f, 5, k[kAccent]);
      kit::steppedDiamond(f, c, ry * 0.44f, 4, k[kField]);
      steady::motif(f, d.motif, c, ry * 0.3f, heart);
      break;
    case Medallion::Diamond:
      kit::diamond(f, c, r, ry, k[kGold]);
      kit::diamond(f, c, r * 0.93f, ry * 0.93f, k[kBorder]);
      kit::diamond(f, c, r * 0.84f, ry * 0.84f, k[kLight]);
      kit::diamond(f, c, r * 0.77f, ry * 0.77f, k[kField]);
      // Each pass places one motif beside the middle and one above or below it, half way out, so
      // the two passes fill all four arms.
      for (int s = -1; s <= 1; s += 2) {
        steady::motif(f, d.secondMotif, {c.x + s * r * 0.5f, c.y}, r * 0.1f, inksOn(k, kGold, kLight, kAccent));
        steady::motif(f, d.secondMotif, {c.x, c.y + s * ry * 0.5f}, r * 0.1f, inksOn(k, kGold, kLight, kAccent));
      }
      kit::steppedDiamond(f, c, r * 0.4f, 4, k[kAccent]);
      steady::motif(f, d.motif, c, r * 0.28f, heart);
      break;
  }
}

// Diamonds with a dot above and below a medallion of height ry.
void pendants(Image& f, const Look& k, P c, float r, float ry) {
  for (int s = -1; s <= 1; s += 2) {
    // The centre lies 0.16 r beyond the medallion's tip but the gold diamond reaches 0.2 r, so the
    // two overlap by 0.04 r and look joined. The dot then ends 0.49 r beyond the tip.
    const P p{c.x, c.y + s * (ry + r * 0.16f)};
    kit::diamond(f, p, r * 0.16f, r * 0.2f, k[kGold]);
    kit::diamond(f, p, r * 0.1f, r * 0.13f, k[kBorder]);
    fillCircle(f, p.x, p.y + s * r * 0.27f, r * 0.06f, k[kGold]);
  }
}

// Small motifs in offset rows, `cells` across, centred on the middle; rows alternate motifs.
void scatter(Image& f, const Look& k, float cells, float size, Inks a, Inks b, float opacity = 1) {
  // Spacing follows the width alone: 9 cells on a field 900 wide give motifs 100 apart in rows 75
  // apart. One extra row and column on each side lets motifs run over the edges.
  const Frame fr(f);
  const float sx = fr.w / cells, sy = sx * 0.75f;
  const int rows = static_cast<int>(fr.cy / sy) + 1, cols = static_cast<int>(fr.cx / sx) + 1;
  for (int j = -rows; j <= rows; ++j)
    for (int i = -cols; i <= cols; ++i) {
      // For negative odd j, j % 2 is -1, which still counts as true, so rows above the middle
      // shift and alternate just like those below.
      const P c{fr.cx + (i + (j % 2 ? 0.5f : 0)) * sx, fr.cy + j * sy};
      const Inks& inks = j % 2 ? b : a;
      Inks faded = inks;
      // Scaling the alpha of a copy keeps the caller's inks unchanged for the next motif and
      // respects any transparency they already have.
      faded.body.a *= opacity, faded.detail.a *= opacity, faded.core.a *= opacity;
      steady::motif(f, j % 2 ? k.design.secondMotif : k.design.motif, c, sx * size, faded);
    }
}

// Only the faint ground and the corner pieces are drawn here; the medallion in the middle comes
// from centrepieces, when the design asks for one.
void medallionField(Image& f, const Look& k) {
  const Frame fr(f);
  scatter(f, k, 9, 0.16f, inksOn(k, kLight, kGold, kAccent), inksOn(k, kGold, kLight, kDark), 0.55f);
  const float r = fr.w * 0.3f;
  // Bit 0 of i picks right or left and bit 1 bottom or top. The centres sit on the corners
  // themselves, so a quarter of each medallion shows.
  for (int i = 0; i < 4; ++i) medallion(f, k, {i & 1 ? fr.w : 0, i & 2 ? fr.h : 0}, r, r * 1.2f);
}

void latticeField(Image& f, const Look& k) {
  const Frame fr(f);
  const float cell = fr.w / k.design.cells, half = k.unit * 0.006f;
  // Lines where (dx + dy) / cell or (dx - dy) / cell is a half: the middle is a cell's middle.
  fillShape(f, 0, 0, fr.w, fr.h,
            [&](float x, float y) {
              // offWhole gives the distance to the nearest line in cells measured along an axis;
              // the lines are diagonal, so the true distance is that times 1/sqrt(2). With cell
              // 100, a cell's middle is 50 * 0.707 = 35.4 pixels from its lines. Subtracting half
              // makes the result negative inside the line.
              const float dx = x - fr.cx, dy = y - fr.cy;
              return std::min(offWhole((dx + dy) / cell + 0.5f), offWhole((dx - dy) / cell + 0.5f)) * cell *
                         0.70710678f - half;
            },
            k[kGold]);
  const int reach = static_cast<int>((fr.w + fr.h) / cell) + 1;
  for (int a = -reach; a <= reach; ++a)
    for (int b = -reach; b <= reach; ++b) {
      // At this point (dx + dy) / cell is a and (dx - dy) / cell is b, both whole, so it is the
      // middle between lines that lie at the halves.
      const P c{fr.cx + (a + b) * cell * 0.5f, fr.cy + (a - b) * cell * 0.5f};
      if (c.x < -cell || c.x > fr.w + cell || c.y < -cell || c.y > fr.h + cell) continue;
      // 0 when a and b are both even, 2 when both are odd, 1 when they differ. Mirroring the field
      // swaps a and b, at most changing their signs, so a cell and its mirror image get the same
      // motif.
      const int kind = std::abs(a) % 2 + std::abs(b) % 2;
      if (kind == 1) steady::motif(f, k.design.secondMotif, c, cell * 0.16f, inksOn(k, kGold, kLight, kDark));
      else steady::motif(f, k.design.motif, c, cell * 0.26f, kind ? inksOn(k, kLight, kAccent, kGold) : inksOn(k, kAccent, kLight, kGold));
    }
}

void stripesField(Image& f, const Look& k) {
  const Frame fr(f);
  const CarpetDesign& d = k.design;
  const float edge = 0.006f * fr.h;
  // The stripes run twice from the middle to each end.
  shadeField(f, [&](float, float dy) {
    // Position within the current repeat, from 0 to 1, counted outwards. With cy 500, a point 300
    // from the middle gives 1.2 and so 0.2. The loop takes off stripe widths, which are shares of
    // one repeat, until t falls inside a stripe.
    float t = wrap01(std::fabs(dy) / fr.cy * 2);
    for (int i = 0; i < d.stripeCount; ++i) {
      const float w = d.stripes[i].width;
      // The last stripe takes whatever is left, so widths that add up to slightly under 1 leave no
      // gap.
      if (t < w || i == d.stripeCount - 1) {
        const bool atEdge = i > 0 && t * fr.cy < edge;
        return atEdge ? k[kGold] : k[d.stripes[i].colour];
      }
      t -= w;
    }
    return k[kField];
  });
  // Must match the factor 2 in the shading above, or the dots leave their stripes.
  const float repeat = fr.cy / 2;
  float from = 0;
  for (int i = 0; i < d.stripeCount; ++i) {
    const Stripe& s = d.stripes[i];
    const float mid = (from + s.width / 2) * repeat, size = std::min(s.width * repeat * 0.3f, fr.w * 0.04f);
    from += s.width;
    if (!s.dotted) continue;
    const Rgba ink = s.colour == kLight || s.colour == kGold ? k[kDark] : k[kLight];
    const int n = static_cast<int>(fr.cx / (size * 3.2f));
    // Both repeats, mirrored about the middle: with cy 500, repeat 250 and mid 50 the rows lie at
    // 450, 550, 200 and 800.
    for (const float y : {fr.cy - mid, fr.cy + mid, fr.cy - repeat - mid, fr.cy + repeat + mid})
      for (int j = -n; j <= n; ++j) kit::diamond(f, {fr.cx + j * size * 3.2f, y}, size, size, ink);
  }
}

void chevronsField(Image& f, const Look& k) {
  const Frame fr(f);
  const float period = fr.w / k.design.cells, band = period * 0.3f;
  const Rgba seq[] = {k[kField], k[kLight], k[kAccent], k[kLight], k[kGold], k[kLight]};
  shadeField(f, [&](float dx, float dy) {
    // offWhole turns dx into a triangle wave, so bands climb at 45 degrees to half a period and
    // fall again. With period 100 and band 30, the point dx 50, dy 0 gives 50 / 30 = 1.67, the
    // second colour. Both terms are at least 0, so the cast rounds down and the index stays within
    // seq.
    const float v = (std::fabs(dy) + offWhole(dx / period) * period) / band;
    const Rgba c = seq[static_cast<int>(v) % 6];
    return offWhole(v) < 0.05f ? mix(c, k[kDark], 0.35f) : c;
  });
}

void diamondsField(Image& f, const Look& k) {
  const Frame fr(f);
  const float dw = fr.w / k.design.cells, dh = dw * 1.5f;
  const Rgba light = mix(k[kField], k[kLight], 0.55f);
  shadeField(f, [&](float dx, float dy) {
    // The added 0.5 puts the field's middle at u = v = 0.5, the centre of a diamond dw wide and dh
    // high; borders run where u or v is whole.
    const float u = dx / dw + dy / dh + 0.5f, v = dx / dw - dy / dh + 0.5f;
    if (std::min(offWhole(u), offWhole(v)) < 0.03f) return k[kGold];
    return static_cast<int>(std::floor(u) + std::floor(v)) % 2 ? light : k[kField];
  });
  const int reach = static_cast<int>((fr.w / dw + fr.h / dh)) + 1;
  for (int a = -reach; a <= reach; ++a)
    for (int b = -reach; b <= reach; ++b) {
      // The point below has u = a + 0.5 and v = b + 0.5, so an even sum means a diamond in the
      // field colour. The lighter ones stay plain.
      if ((a + b) % 2) continue;
      const P c{fr.cx + (a + b) * dw * 0.5f, fr.cy + (a - b) * dh * 0.5f};
      if (c.x < -dw || c.x > fr.w + dw || c.y < -dh || c.y > fr.h + dh) continue;
      steady::motif(f, k.design.secondMotif, c, dw * 0.24f, inksOn(k, kLight, kAccent, kGold));
    }
}

void tilesField(Image& f, const Look& k) {
  const Frame fr(f);
  const int cells = k.design.cells | 1;  // odd: the checks are symmetric about the middle
  const float cell = fr.w / cells, grout = std::max(1.0f, cell * 0.03f);
  const Rgba alt = mix(k[kField], k[kLight], 0.7f);
  shadeField(f, [&](float dx, float dy) {
    const float u = dx / cell + 0.5f, v = dy / cell + 0.5f;
    // The distance is measured to either side of a border, so a gold line is twice grout wide: 6
    // pixels for a cell of 100.
    if (std::min(offWhole(u), offWhole(v)) * cell < grout) return k[kGold];
    return (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 ? alt : k[kField];
  });
  const int cols = cells / 2 + 1, rows = static_cast<int>(fr.cy / cell) + 1;
  for (int j = -rows; j <= rows; ++j)
    for (int i = -cols; i <= cols; ++i) {
      const P c{fr.cx + i * cell, fr.cy + j * cell};
      // The same parity as the shading, whose floors are i and j in this tile, so odd tiles have
      // the alt colour. Comparing with 0 also catches -1 from negative sums.
      const bool odd = (i + j) % 2 != 0;
      strokeRoundRect(f, c.x - cell * 0.36f, c.y - cell * 0.36f, cell * 0.72f, cell * 0.72f, cell * 0.05f,
                      grout, odd ? k[kField] : k[kLight]);
      if (odd) steady::motif(f, k.design.secondMotif, c, cell * 0.26f, inksOn(k, kField, kAccent, kDark));
      else steady::motif(f, k.design.motif, c, cell * 0.3f, inksOn(k, kLight, kAccent, kGold));
    }
}

void scatteredField(Image& f, const Look& k) {
  // The half cell puts the side edges a quarter spacing from the nearest motif centre in every
  // row: 5.5 cells reach 2.75 spacings from the middle, between centres at 2.5 and 3.
  const float cells = static_cast<float>(k.design.cells) + 0.5f;
  scatter(f, k, cells, 0.3f, inksOn(k, kLight, kAccent, kGold), inksOn(k, kGold, kDark, kLight));
  // Tiny diamonds half way between neighbours.
  const Frame fr(f);
  // sx and sy repeat the spacing used by scatter and the row offsets below are the reverse of its
  // own; change both together or the diamonds land on the motifs.
  const float sx = fr.w / cells, sy = sx * 0.75f, s = sx * 0.05f;
  for (int j = -static_cast<int>(fr.cy / sy) - 1; j <= static_cast<int>(fr.cy / sy) + 1; ++j)
    for (int i = -static_cast<int>(fr.cx / sx) - 1; i <= static_cast<int>(fr.cx / sx) + 1; ++i)
      kit::diamond(f, {fr.cx + (i + (j % 2 ? 0.0f : 0.5f)) * sx, fr.cy + j * sy}, s, s, k[kGold]);
}

// Medallions down the middle: one on a carpet, more along a long narrow field.
void centrepieces(Image& f, const Look& k) {
  const Frame fr(f);
  // A field 1.35 times as high as wide gives 1.45, so one medallion; at 3 times it gives 2.85, so
  // two. A wide, low field still gets one.
  const int count = std::max(1, static_cast<int>(fr.h / fr.w * 0.85f + 0.3f));
  const float slot = fr.h / count;
  // The slot limits keep neighbours apart in a long field: ry is at most 0.4 of a slot, so a
  // medallion fills no more than 0.8 of its height.
  const float r = std::min(fr.w * (k.design.field == FieldPattern::Medallion ? 0.34f : 0.3f) * k.design.medallionSize,
                           slot * 0.38f);
  const float ry = std::min(r * 1.3f, slot * 0.4f);
  for (int i = 0; i < count; ++i) {
    const P c{fr.cx, (i + 0.5f) * slot};
    if (k.design.field != FieldPattern::Medallion) {  // a quiet ground around it, edged in gold
      kit::diamond(f, c, r * 1.12f + k.line() * 2, ry * 1.12f + k.line() * 2, k[kGold]);
      kit::diamond(f, c, r * 1.12f, ry * 1.12f, k[kDark]);
    } else if (count == 1 && (k.design.medallion == Medallion::Lobed || k.design.medallion == Medallion::Star)) {
      // Drawn before the medallion, which then covers their inner tips. r is passed for the height
      // too, since the lobed and star kinds do not stretch to ry.
      pendants(f, k, c, r, r);
    }
    medallion(f, k, c, r, ry);
  }
}

}  // namespace

void drawField(Image& f, const Look& k) {
  // Modern fields are finished by their own drawing and return here, so the centrepiece setting
  // has no effect on them.
  if (k.design.modern()) {
    drawModernField(f, k);
    return;
  }
  switch (k.design.field) {
    case FieldPattern::Medallion: medallionField(f, k); break;
    case FieldPattern::Lattice: latticeField(f, k); break;
    case FieldPattern::Stripes: stripesField(f, k); break;
    case FieldPattern::Chevrons: chevronsField(f, k); break;
    case FieldPattern::Diamonds: diamondsField(f, k); break;
    case FieldPattern::Tiles: tilesField(f, k); break;
    case FieldPattern::Scattered: scatteredField(f, k); break;
    default: break;
  }
  // Comes last because the medallions must lie over the finished pattern.
  if (k.design.centrepiece) centrepieces(f, k);
}

}  // namespace art::generated
