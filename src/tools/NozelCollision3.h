#pragma once
// The washing of NozelCollision for level 3, addressed to the level-3 controller whatever
// level is being played.
#include "platform/engine.h"

namespace loom {

class NozelCollision3 : public eng::Component {
 public:
  // Rate factor: each contact callback changes an alpha by frame time x Speed x 0.1.
  int Speed = 0;

  void onContactStay(eng::BoxCollider2D& other) override;
};

}  // namespace loom
