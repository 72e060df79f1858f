/*
 * Boils changed areas down to a few rectangles that still cover them all, joining those that meet
 * before it accepts extra area to get under the limit, and rounds a rectangle outwards to whole
 * target pixels.
 */
#include "platform/backend/sdl/changed_rects.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Rect unite(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Edges that only touch count as meeting: {0, 0, 10, 10} and {10, 0, 5, 10} join into {0, 0, 15,
// 10}, which covers nothing extra.
bool meet(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

double area(const Rect& r) { return static_cast<double>(r.w) * r.h; }

}  // namespace

std::vector<Rect> mergedRects(std::vector<Rect> rects, std::size_t most) {
  std::erase_if(rects, [](const Rect& r) { return r.w <= 0 || r.h <= 0; });
  // Merging two can make the union meet a third: start over after every merge.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
        if (!meet(rects[i], rects[j])) continue;
        rects[i] = unite(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  // A limit of 0 counts as 1, so the loop runs with two or more rectangles and the pair 0, 1
  // exists.
  while (rects.size() > std::max<std::size_t>(most, 1)) {
    std::size_t bestI = 0, bestJ = 1;
    double bestGrowth = -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        // Two 10 x 10 squares in a row with a gap of 10 grow by 300 - 200 = 100.
        const double growth = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
      }
    }
    rects[bestI] = unite(rects[bestI], rects[bestJ]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
  }
  return rects;
}

// At scale 0.5, x from 10.5 to 20.5 becomes 5.25 to 10.25 and so pixels 5 up to 11; off the screen
// both ends clamp alike and the result is empty.
IntRect targetPixels(const Rect& r, float scale, int width, int height) {
  const int x0 = std::clamp(static_cast<int>(std::floor(r.x * scale)), 0, width);
  const int y0 = std::clamp(static_cast<int>(std::floor(r.y * scale)), 0, height);
  const int x1 = std::clamp(static_cast<int>(std::ceil((r.x + r.w) * scale)), 0, width);
  const int y1 = std::clamp(static_cast<int>(std::ceil((r.y + r.h) * scale)), 0, height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
