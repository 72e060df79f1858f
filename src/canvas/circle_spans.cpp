/*
 * Turns the square cell walk of a circular brush into one clipped column run per row, solving the
 * circle inequality for dx instead of testing cell after cell.
 */
#include "canvas/circle_spans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace loom {

namespace {

// value must not be negative, so the caller drops rows with negative room first. The two loops
// correct any rounding of the floating-point root.
std::int64_t integerSqrt(std::int64_t value) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
  while (root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

}  // namespace

std::vector<RowSpan> circleRowSpans(const CircleBrush& brush) {
  std::vector<RowSpan> spans;
  if (brush.cellCount <= 0 || brush.squareWidth == 0) return spans;
  // k div w and k mod w truncate, so a negative width walks the rows upwards with the same
  // columns as its magnitude.
  const std::int64_t width = std::abs(static_cast<std::int64_t>(brush.squareWidth));
  const std::int64_t fullRows = brush.cellCount / width;
  const std::int64_t lastRowCells = brush.cellCount % width;
  const std::int64_t rows = fullRows + (lastRowCells > 0 ? 1 : 0);
  const int rowStep = brush.squareWidth > 0 ? 1 : -1;
  for (std::int64_t row = 0; row < rows; ++row) {
    const std::int64_t cells = row < fullRows ? width : lastRowCells;
    const std::int64_t dy = rowStep * row - brush.radius;
    const std::int64_t room = static_cast<std::int64_t>(brush.radiusSquared) - dy * dy;
    if (room < 0) continue;
    const std::int64_t reach = integerSqrt(room);
    // The square stops one column short on the right. Radius 2, width 4, squared 4 and 16 cells
    // give -2..1 on row 0, although reach is 2.
    const std::int64_t lo = std::max<std::int64_t>(-brush.radius, -reach);
    const std::int64_t hi = std::min<std::int64_t>(cells - 1 - brush.radius, reach);
    if (lo <= hi) spans.push_back({static_cast<int>(dy), static_cast<int>(lo), static_cast<int>(hi)});
  }
  return spans;
}

}  // namespace loom
