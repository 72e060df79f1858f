#pragma once
// Scene binding: a cheer (with its hit) each time the stage-done effect on this object starts.
#include "platform/engine.h"

namespace loom {

class StageCheer : public eng::Component {
 public:
  void onUpdate() override;

 private:
  bool wasPlaying_ = false;
};

}  // namespace loom
