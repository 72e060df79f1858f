#pragma once
// Shared by the two halves of a generated carpet's drawing: its colours and scale, and the field
// inside its borders.
#include <array>
#include <cmath>

#include "art/carpet_design.h"
#include "art/carpet_kit.h"
#include "art/steady_shapes.h"

namespace art::generated {

struct Look {
  const CarpetDesign& design;
  float unit;  // the carpet's width (its smaller side for round shapes): every size is a share of it
  std::array<Rgba, kRoles> colours;

  Look(const CarpetDesign& d, float u) : design(d), unit(u) {
    for (int r = 0; r < kRoles; ++r) colours[r] = d.colour(static_cast<Role>(r));
  }
  Rgba operator[](Role r) const { return colours[r]; }
  float line() const { return std::max(1.0f, unit * 0.004f); }
};

inline float wrap01(float v) { return v - std::floor(v); }
// Distance of v to the nearest whole number, in [0, 0.5].
inline float offWhole(float v) { return std::fabs(wrap01(v + 0.5f) - 0.5f); }

struct Frame {
  float w, h, cx, cy;
  explicit Frame(const Image& f) : w(static_cast<float>(f.w)), h(static_cast<float>(f.h)), cx(w / 2), cy(h / 2) {}
};

// Paints every pixel of the field by colourAt(dx, dy), offsets from its middle.
template <class ColourAt>
void shadeField(Image& f, const ColourAt& colourAt) {
  const Frame fr(f);
  kit::shade(f, {0, 0, fr.w, fr.h}, [&](float x, float y) { return colourAt(x - fr.cx, y - fr.cy); });
}

// Paints the field pattern over all of `field` (already filled with the field colour), centred on
// the picture's middle, with its centrepiece or medallions.
void drawField(Image& field, const Look& look);
// The modern fields (generated_modern.cpp): the field's ground, its light and its accent colour.
void drawModernField(Image& field, const Look& look);
// A hide's picture: patches in the palette's colours stitched together, spotted here and there,
// cut to the outline of a hide with four legs, a neck and a tail, with a suede rim.
Image patchworkHide(const CarpetDesign& design, int w, int h);

}  // namespace art::generated
