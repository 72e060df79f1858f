#pragma once
// Colliders: 2D boxes for contacts and pointer hits, triangle meshes for ray casts.
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

// An oriented box in world space that follows its object's position, rotation and scale.
class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset;
  bool isTrigger = false;
  // The four world-space corners, counter-clockwise.
  void corners(Vec2 out[4]) const;
  bool containsPoint(Vec2 world) const;
};

// Whether a world point lies on a convex quad (corners in order, either winding), and how far
// from it it lies (0 on it).
bool quadContains(const Vec2 quad[4], Vec2 point);
float distanceToQuad(const Vec2 quad[4], Vec2 point);

// Triangles with texture coordinates, in the object's local space.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;  // three indices per triangle
};
using MeshPtr = std::shared_ptr<Mesh>;

// A w x h quad centred on the origin; uv (0, 0) at the top left, (1, 1) at the bottom right,
// so texture row 0 is drawn at the top. Vertex order: 0 top-left, 1 top-right, 2 bottom-right,
// 3 bottom-left.
MeshPtr makeQuadMesh(float w, float h);

class MeshCollider : public Component {
 public:
  MeshPtr mesh;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

struct RayHit {
  MeshCollider* collider = nullptr;
  Vec3 point;
  Vec2 uv;
  float distance = 0;
};

}  // namespace eng
