#pragma once
// The vacuum's suction head (an object named "CollisionObj"): each waste object it touches
// shrinks away and, on the levels with a quota, is counted on the level controller's
// `AllWastedObj`; the contact that meets the quota ends the vacuum stage 0.3 s later.
#include "platform/engine.h"

namespace loom {

class VacumeCollision : public eng::Component {
 public:
  void onContactBegin(eng::BoxCollider2D& other) override;
  // Ends the vacuum stage on the levels with a quota.
  void Call();
};

}  // namespace loom
