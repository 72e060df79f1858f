#pragma once
// Widens where a press finds an object: besides its box collider, anywhere on the pictures
// drawn by `root` and everything below it, and `margin` world units around them, so that a
// finger that lands on any visible part of a thing, or just beside it, picks it up. The area
// counts only while its object has an enabled box collider, which alone still decides the
// object's contacts.
#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace eng {

class SceneObject;

class PressArea : public Component {
 public:
  Ref<SceneObject> root;  // empty: the object itself
  float margin = 0;

  // Whether a press may find the object through this area now.
  bool live() const;
  // World distance from `world` to the nearest picture shown below the root, 0 on one;
  // nothing when none is shown.
  std::optional<float> distanceTo(Vec2 world) const;
};

}  // namespace eng
