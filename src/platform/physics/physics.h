#pragma once
// 2D box contacts and ray casts against triangle meshes.
//
// Two overlapping enabled box colliders, at least one a trigger, produce a begin contact once,
// a stay contact in every fixed step while they overlap (the begin step included), and an end
// contact once when they separate or when either is disabled, deactivated or destroyed.
// Both objects' components hear each contact.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/colliders.h"
#include "platform/physics/press_area.h"
#include "platform/ref.h"

namespace eng {

class Engine;

class Physics {
 public:
  explicit Physics(Engine& engine) : engine_(engine) {}
  // One fixed step: find overlaps and deliver contacts.
  void step();
  // Ends the contacts of colliders that are about to be freed; returns whether it ended any.
  bool releaseDead();
  // Nearest mesh hit along the ray on the layers of `layerMask` (bit n = layer n); a ray that is
  // not finite hits nothing.
  std::optional<RayHit> raycast(const Ray& ray, std::uint32_t layerMask) const;
  // Topmost enabled box collider under a world point: highest sorting of its object's
  // renderer, then nearest (smallest z), then newest.
  BoxCollider2D* topmostAt(Vec2 world) const;
  // The object a press at a world point goes to: the topmost whose press area has a picture
  // there, else the press area nearest within its margin, else the topmost box collider.
  SceneObject* pressTargetAt(Vec2 world) const;

 private:
  struct Pair {
    Ref<BoxCollider2D> a, b;
    BoxCollider2D* rawA;
    BoxCollider2D* rawB;
    bool seen = false;
    bool fresh = false;
  };
  void deliver(BoxCollider2D& self, BoxCollider2D& other, int kind);
  void endBoth(const Pair& p);
  Engine& engine_;
  std::map<std::pair<const void*, const void*>, Pair> contacts_;
};

}  // namespace eng
