#pragma once
// The spray gun's washing on the levels that fade named stains: while the gun touches an
// object tagged "water", the level's stains fade and its water layer fills; at 0.9 the wet
// layer replaces the water layer and the spray stage ends.
#include "platform/engine.h"

namespace loom {

class WaterSaprayCollision : public eng::Component {
 public:
  // Rate factor: each contact callback changes an alpha by frame time x Speed x 0.1.
  int Speed = 0;

  void onContactStay(eng::BoxCollider2D& other) override;
};

}  // namespace loom
