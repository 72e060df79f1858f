/*
 * Measures how much of a triangle lies inside a screen-sized rectangle. The triangle is cut
 * against the left, right, top and bottom sides in turn, each cut working on the polygon the
 * previous one left, and the area of the remainder is summed from its corners.
 */
#include "platform/backend/sdl/frame_stats.h"

#include <cmath>
#include <vector>

namespace eng {

namespace {

// Keeps the part of `polygon` where `inside` holds, cutting its edges where they cross.
template <class Inside, class Cross>
std::vector<Vec2> clipPolygon(const std::vector<Vec2>& polygon, Inside inside, Cross cross) {
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& p = polygon[i];
    const Vec2& q = polygon[(i + 1) % polygon.size()];
    const bool pIn = inside(p), qIn = inside(q);
    if (pIn) out.push_back(p);
    // Exactly one end is inside here, so p and q differ along the tested axis and cut() never
    // divides by zero.
    if (pIn != qIn) out.push_back(cross(p, q));
  }
  return out;
}

// Edge p-q cut at coordinate `at` of axis x (true) or y.
Vec2 cut(Vec2 p, Vec2 q, bool xAxis, float at) {
  const float t = xAxis ? (at - p.x) / (q.x - p.x) : (at - p.y) / (q.y - p.y);
  return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

}  // namespace

double clippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, float width, float height) {
  std::vector<Vec2> polygon{a, b, c};
  for (const bool xAxis : {true, false}) {
    const float limit = xAxis ? width : height;
    auto coord = [xAxis](Vec2 p) { return xAxis ? p.x : p.y; };
    polygon = clipPolygon(polygon, [&](Vec2 p) { return coord(p) >= 0; },
                          [&](Vec2 p, Vec2 q) { return cut(p, q, xAxis, 0); });
    polygon = clipPolygon(polygon, [&](Vec2 p) { return coord(p) <= limit; },
                          [&](Vec2 p, Vec2 q) { return cut(p, q, xAxis, limit); });
  }
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& p = polygon[i];
    const Vec2& q = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  // The sum's sign follows the winding, hence the absolute value; an empty polygon gives 0.
  // Corners (0,0), (10,0), (0,10) with width 5 and height 10 leave (0,0), (5,0), (5,5), (0,10): 75
  // / 2 = 37.5.
  return std::abs(twice) * 0.5;
}

}  // namespace eng
