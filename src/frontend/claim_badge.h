#pragma once
// The mark on the daily-reward button: shown whenever the calendar has a claim ready, so that a
// player who never opens the calendar still sees that a royal carpet is waiting.
#include "platform/engine.h"

namespace loom {

class ClaimBadge : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> mark;

  void onUpdate() override;
};

}  // namespace loom
