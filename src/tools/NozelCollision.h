#pragma once
// The spray gun's washing on the levels whose "water" objects wash away themselves: each
// touched object fades while the level's water layer fills; at 0.9 the wet layer replaces the
// water layer and the spray stage ends.
#include "platform/engine.h"

namespace loom {

class NozelCollision : public eng::Component {
 public:
  // Rate factor: each contact callback changes an alpha by frame time x Speed x 0.1.
  int Speed = 0;

  void onContactStay(eng::BoxCollider2D& other) override;
};

}  // namespace loom
