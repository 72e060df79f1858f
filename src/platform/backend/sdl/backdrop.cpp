#include "platform/backend/sdl/backdrop.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The copies along one axis: the first and last index that reach into [0, extent).
struct CopySpan {
  int first = 0, last = -1;
};

CopySpan copiesCovering(float start, float size, float extent) {
  return {static_cast<int>(std::floor(-start / size)), static_cast<int>(std::ceil((extent - start) / size)) - 1};
}

// Share of a copy at window coordinate `at`, for the copy with index `copy` along that axis;
// rounding never takes it outside [0, 1], which the renderer refuses as texture coordinates.
float shareAt(float at, float copyStart, float size, int copy) {
  const float share = std::clamp((at - copyStart) / size, 0.0f, 1.0f);
  return copy % 2 != 0 ? 1 - share : share;
}

}  // namespace

std::vector<BackdropPiece> backdropPieces(const Rect& place, const Letterbox& box, int windowWidth, int windowHeight) {
  std::vector<BackdropPiece> pieces;
  const Rect at{box.x + place.x * box.scale, box.y + place.y * box.scale, place.w * box.scale, place.h * box.scale};
  if (at.w <= 0 || at.h <= 0) return pieces;
  const float w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
  const float top = box.y, bottom = box.y + box.height(), left = box.x, right = box.x + box.width();
  // The bars: the full width above and below the screen, and beside it between them.
  const Rect bars[4] = {{0, 0, w, top}, {0, bottom, w, h - bottom}, {0, top, left, bottom - top},
                        {right, top, w - right, bottom - top}};
  const CopySpan columns = copiesCovering(at.x, at.w, w);
  const CopySpan rows = copiesCovering(at.y, at.h, h);
  for (const Rect& bar : bars) {
    if (bar.w <= 0 || bar.h <= 0) continue;
    for (int row = rows.first; row <= rows.last; ++row) {
      const float y = at.y + row * at.h;
      const float y0 = std::max(y, bar.y), y1 = std::min(y + at.h, bar.y + bar.h);
      if (y1 <= y0) continue;
      for (int column = columns.first; column <= columns.last; ++column) {
        const float x = at.x + column * at.w;
        const float x0 = std::max(x, bar.x), x1 = std::min(x + at.w, bar.x + bar.w);
        if (x1 <= x0) continue;
        pieces.push_back({{x0, y0, x1 - x0, y1 - y0}, shareAt(x0, x, at.w, column), shareAt(y0, y, at.h, row),
                          shareAt(x1, x, at.w, column), shareAt(y1, y, at.h, row)});
      }
    }
  }
  return pieces;
}

}  // namespace eng
