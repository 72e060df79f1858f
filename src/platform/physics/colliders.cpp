/*
 * Places a box collider's corners in the world and tests points against the resulting quads; the
 * containment test also gives the distance function its zero case. Corner order matters
 * throughout, since consecutive corners form an edge.
 */
#include "platform/physics/colliders.h"

#include <algorithm>
#include <limits>

#include "platform/object.h"

namespace eng {

void BoxCollider2D::corners(Vec2 out[4]) const {
  const Affine m = object().localToWorld();
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec2 local[4] = {{offset.x - hx, offset.y - hy}, {offset.x + hx, offset.y - hy},
                         {offset.x + hx, offset.y + hy}, {offset.x - hx, offset.y + hy}};
  for (int i = 0; i < 4; ++i) out[i] = m.apply({local[i].x, local[i].y, 0}).xy();
}

bool BoxCollider2D::containsPoint(Vec2 world) const {
  Vec2 c[4];
  corners(c);
  return quadContains(c, world);
}

bool quadContains(const Vec2 quad[4], Vec2 point) {
  // Inside when on the same side of all four edges (works for either winding).
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = quad[i], b = quad[(i + 1) % 4];
    float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    // A point on an edge's line has no side, so the quad's border counts as inside.
    if (s == 0) continue;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return true;
}

float distanceToQuad(const Vec2 quad[4], Vec2 point) {
  if (quadContains(quad, point)) return 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = quad[i], edge = quad[(i + 1) % 4] - a, toPoint = point - a;
    const float lengthSquared = edge.x * edge.x + edge.y * edge.y;
    // The nearest point of the edge, as a fraction clamped to its ends: for an edge from (0, 0) to
    // (4, 0), point (6, 3) gives 24 / 16 = 1.5, cut to 1, so the distance is taken to (4, 0).
    const float t = lengthSquared > 0 ? std::clamp((toPoint.x * edge.x + toPoint.y * edge.y) / lengthSquared, 0.0f, 1.0f) : 0;
    best = std::min(best, (toPoint - edge * t).length());
  }
  return best;
}

MeshPtr makeQuadMesh(float w, float h) {
  auto m = std::make_shared<Mesh>();
  const float hx = w * 0.5f, hy = h * 0.5f;
  m->vertices = {{-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, {-hx, -hy, 0}};
  m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m->triangles = {0, 1, 2, 0, 2, 3};
  return m;
}

}  // namespace eng
