#pragma once
// The dust brush (an object named "DustBrush") of level 1: it wipes the patches tagged "Dust"
// that it touches, with the level's dust puffs running while it touches them; when a patch is
// almost gone the brush stage ends. Always addresses the level-1 controller.
#include "platform/engine.h"

namespace loom {

class DustCollision : public eng::Component {
 public:
  // Rate factor: each contact callback changes an alpha by frame time x Speed x 0.1.
  int Speed = 0;

  void onContactStay(eng::BoxCollider2D& other) override;
  void onContactEnd(eng::BoxCollider2D& other) override;
};

}  // namespace loom
