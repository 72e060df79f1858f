#pragma once
// The 4-connected line walk of joined strokes: every step moves along one axis only, and a stamp
// falls on every (spacing + 1)-th pixel of the path, the start pixel counting as the first.
#include <cstdlib>

namespace loom {

template <class StampAt>
void walkLine(int x0, int y0, int x1, int y1, int spacing, StampAt&& stampAt) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx - dy;
  int count = 0;
  int x = x0, y = y0;
  for (;;) {
    if (++count > spacing) {
      stampAt(x, y);
      count = 0;
    }
    if (x == x1 && y == y1) return;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    } else if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace loom
