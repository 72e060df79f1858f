#pragma once
// The scrap picker (an object named "Scrap") of levels 12, 15 and 18: it fades the waste it
// touches and takes each faded piece off the level's `AllWastedObj`; touching a still-visible
// piece when at most one is left clears the rest and ends the stage.
#include "platform/engine.h"

namespace loom {

class ScrapCollision : public eng::Component {
 public:
  // Rate factor: each contact callback changes an alpha by frame time x Speed x 0.5.
  int Speed = 1;

  void onContactStay(eng::BoxCollider2D& other) override;
};

}  // namespace loom
