/*
 * Measures how far a press lands from the sprites shown by an object and its descendants, and
 * tells whether that result may count.
 */
#include "platform/physics/press_area.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/physics/colliders.h"
#include "platform/render/renderers.h"

namespace eng {

namespace {

// A picture is shown when its object is active and its colour is not see-through.
void nearestPicture(const SceneObject& o, Vec2 world, std::optional<float>& best) {
  // Returning here skips the whole subtree, as children of an inactive object are inactive too.
  if (!o.activeInHierarchy()) return;
  if (const auto* sprite = o.get<SpriteRenderer>(); sprite && sprite->enabled() && sprite->color.a > 0) {
    Vec2 quad[4];
    if (sprite->corners(quad)) {
      const float d = distanceToQuad(quad, world);
      if (!best || d < *best) best = d;
    }
  }
  // Children are searched even when this object has no visible sprite of its own.
  for (const SceneObject* child : o.children()) nearestPicture(*child, world, best);
}

}  // namespace

bool PressArea::live() const {
  const auto* box = object().get<BoxCollider2D>();
  return isActiveAndEnabled() && box && box->isActiveAndEnabled();
}

std::optional<float> PressArea::distanceTo(Vec2 world) const {
  const SceneObject* from = root ? root.get() : &object();
  std::optional<float> best;
  nearestPicture(*from, world, best);
  return best;
}

}  // namespace eng
