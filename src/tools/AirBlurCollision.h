#pragma once
// The air blower (an object named "Blur"): every object tagged "clean" that it passes over
// becomes more opaque; when one is fully shown the blower stage ends (levels 1 to 19).
#include "platform/engine.h"

namespace loom {

class AirBlurCollision : public eng::Component {
 public:
  // Rate factor: each contact callback changes an alpha by frame time x Speed x 0.1.
  int Speed = 0;

  void onContactStay(eng::BoxCollider2D& other) override;
};

}  // namespace loom
