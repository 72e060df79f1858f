#pragma once
// Turns the spray gun to its spraying or resting angle. A request for the angle the gun is
// already turning to (or resting at) is ignored: the motion check asks every frame, and
// restarting the turn each time would make it creep towards its angle instead of finishing
// in its half second.
#include <optional>

#include "platform/engine.h"

namespace loom {

class SprayGunTilt : public eng::Component {
 public:
  static constexpr float kSeconds = 0.5f;

  void turnTo(float degrees);

 private:
  std::optional<float> turningTo_;
};

}  // namespace loom
