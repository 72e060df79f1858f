#pragma once
// The cells of the circular stamp as one run of columns per row, computed once per brush.
#include <vector>

#include "canvas/canvas_pixels.h"

namespace loom {

// Cells (dx, dy) with lo <= dx <= hi on row dy, relative to the stamp centre.
struct RowSpan {
  int dy = 0, lo = 0, hi = 0;
  constexpr bool operator==(const RowSpan&) const = default;
};

// Exactly the cells that the stamp's cell loop keeps: k in 0..cellCount-1,
// dx = k mod squareWidth - radius, dy = k div squareWidth - radius, dx^2 + dy^2 <= radiusSquared.
std::vector<RowSpan> circleRowSpans(const CircleBrush& brush);

}  // namespace loom
