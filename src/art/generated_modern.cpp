// The modern fields of generated carpets: waves, checks, quarter-ring arcs, a triangle mosaic,
// broad bands and a grid of stars, each in the field's ground, its light and its accent colour,
// symmetric about the field's middle (the waves about its vertical axis).
#include <cmath>
#include <vector>

#include "art/generated_look.h"
#include "art/noise.h"
#include "art/steady_math.h"

namespace art::generated {

namespace {

// Wavy bands down the field, a crest at the middle; a soft dark line between two bands.
void wavesField(Image& f, const Look& k) {
  const Frame fr(f);
  const float period = fr.w / (k.design.cells > 4 ? 3 : 2), band = fr.h / (12 + 2 * k.design.cells);
  const float amplitude = band * 0.9f;
  // The wave's height for every half pixel across: kit::shade samples at quarter and three quarters.
  std::vector<float> lift(static_cast<std::size_t>(f.w) * 2 + 2);
  for (std::size_t i = 0; i < lift.size(); ++i) lift[i] = amplitude * steady::cosTurns((i * 0.5f + 0.25f - fr.cx) / period);
  const Rgba seq[] = {k[kField], k[kAccent], k[kLight], k[kAccent]};
  shadeField(f, [&](float dx, float dy) {
    const float v = (dy + lift[static_cast<std::size_t>((dx + fr.cx) * 2)]) / band;
    const int i = static_cast<int>(std::floor(v));
    const Rgba c = seq[((i % 4) + 4) % 4];
    return offWhole(v) < 0.05f ? mix(c, k[kDark], 0.3f) : c;
  });
}

// Checks: accent stripes both ways over the ground, solid where they cross, a thin light thread
// between them; 2.5 to 6.5 checks across, large enough to read on a small picture.
void checksField(Image& f, const Look& k) {
  const Frame fr(f);
  const float period = fr.w / (k.design.cells - 0.5f);
  // Where one stripe runs alone it shows lighter, not blended with the ground: two strong colours
  // blended turn grey.
  const Rgba ground = k[kField], ink = k[kAccent], thread = k[kLight], half = mix(ink, thread, 0.35f);
  shadeField(f, [&](float dx, float dy) {
    const float u = dx / period, v = dy / period;
    const float ou = offWhole(u), ov = offWhole(v);
    if (std::fabs(ou - 0.5f) < 0.03f || std::fabs(ov - 0.5f) < 0.03f) return thread;
    const int stripes = (ou < 0.25f) + (ov < 0.25f);
    return stripes == 2 ? ink : stripes ? half : ground;
  });
}

// Quarter rings in square tiles, each turned by its tile's place, mirrored about both axes.
void arcsField(Image& f, const Look& k) {
  const Frame fr(f);
  const float cell = fr.w / std::max(4, k.design.cells);
  const Rgba ground = k[kField], shade = mix(k[kField], k[kLight], 0.18f);
  const Rgba ring[2] = {k[kLight], k[kAccent]};
  const std::uint32_t seed = k.design.seed;
  shadeField(f, [&](float dx, float dy) {
    const float u = std::fabs(dx) / cell, v = std::fabs(dy) / cell;
    const int i = static_cast<int>(u), j = static_cast<int>(v);
    const float turn = hash2(i, j, seed) * 4;
    const float ox = turn >= 2 ? 1.0f : 0.0f, oy = static_cast<int>(turn) % 2 ? 1.0f : 0.0f;
    const float lx = u - i - ox, ly = v - j - oy;
    const float d = std::sqrt(lx * lx + ly * ly);
    if (d > 0.95f) return (i + j) % 2 ? ground : shade;
    return static_cast<int>(d * 6) % 2 ? ground : ring[(i + j) % 2];
  });
}

// Squares halved on the diagonal, each half in one of four colours, mirrored about both axes.
void mosaicField(Image& f, const Look& k) {
  const Frame fr(f);
  const float t = fr.w / (k.design.cells + 3);
  const Rgba colours[] = {k[kField], k[kLight], k[kAccent], mix(k[kField], k[kLight], 0.4f)};
  const std::uint32_t seed = k.design.seed;
  shadeField(f, [&](float dx, float dy) {
    const float u = std::fabs(dx) / t, v = std::fabs(dy) / t;
    const int i = static_cast<int>(u), j = static_cast<int>(v);
    const int upper = u - i + (v - j) < 1 ? 1 : 0;
    return colours[static_cast<int>(hash2(i * 2 + upper, j, seed) * 4)];
  });
}

// Broad plain stripes across, from the middle to each end.
void bandsField(Image& f, const Look& k) {
  const Frame fr(f);
  const CarpetDesign& d = k.design;
  const float repeats = static_cast<float>(2 + d.cells % 2);
  shadeField(f, [&](float, float dy) {
    float t = wrap01(std::fabs(dy) / fr.cy * repeats);
    for (int i = 0; i < d.stripeCount - 1; ++i) {
      if (t < d.stripes[i].width) return k[d.stripes[i].colour];
      t -= d.stripes[i].width;
    }
    return k[d.stripes[d.stripeCount - 1].colour];
  });
}

// Motifs on a square grid, alternating two colourings on plain and tinted squares, mirrored about
// both axes, with a small cross where four meet.
void gridField(Image& f, const Look& k) {
  const Frame fr(f);
  const int cols = std::clamp(k.design.cells - 2, 3, 4);
  const float cell = fr.w / cols, arm = cell * 0.16f, bar = std::max(2.0f, cell * 0.05f);
  const int rows = static_cast<int>(fr.cy / cell) + 1;
  const float first = (1 - cols) * 0.5f;  // the first column's offset in cells from the middle
  const steady::Inks inks[2] = {{k[kLight], k[kAccent], k[kField]}, {k[kAccent], k[kLight], k[kField]}};
  const Rgba tint = mix(k[kField], k[kLight], 0.3f);
  for (int j = -rows; j <= rows; ++j)
    for (int i = 0; i < cols; ++i) {
      const P c{fr.cx + (first + i) * cell, fr.cy + j * cell};
      // Counted outwards from the middle, so that both halves alternate alike.
      const int kind = (static_cast<int>(std::fabs(first + i)) + std::abs(j)) % 2;
      if (kind) fillRect(f, c.x - cell / 2, c.y - cell / 2, cell, cell, tint);
      steady::motif(f, k.design.motif, c, cell * 0.4f, inks[kind]);
    }
  for (int j = -rows; j <= rows; ++j)
    for (int i = 0; i <= cols; ++i) {
      const P c{fr.cx + (first + i - 0.5f) * cell, fr.cy + (j + 0.5f) * cell};
      fillRect(f, c.x - arm, c.y - bar / 2, 2 * arm, bar, k[kAccent]);
      fillRect(f, c.x - bar / 2, c.y - arm, bar, 2 * arm, k[kAccent]);
    }
}

}  // namespace

void drawModernField(Image& f, const Look& k) {
  switch (k.design.field) {
    case FieldPattern::Waves: wavesField(f, k); break;
    case FieldPattern::Checks: checksField(f, k); break;
    case FieldPattern::Arcs: arcsField(f, k); break;
    case FieldPattern::Mosaic: mosaicField(f, k); break;
    case FieldPattern::Bands: bandsField(f, k); break;
    default: gridField(f, k); break;
  }
}

}  // namespace art::generated
