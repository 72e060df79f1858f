#pragma once
// Shared by the two halves of a generated carpet's drawing: its colours and scale, and the field
// inside its borders.
#include <array>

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

// Paints the field pattern over all of `field` (already filled with the field colour), centred on
// the picture's middle, with its centrepiece or medallions.
void drawField(Image& field, const Look& look);

}  // namespace art::generated
