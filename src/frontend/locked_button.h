#pragma once
// The answer to a tap on a locked button: the button shakes from side to side and the lock
// rattles, on the sound manager's effect channel so that the Sound setting silences it too. It
// sits on a tap area over the button that goes away with the lock.
#include "platform/audio/clip.h"
#include "platform/engine.h"

namespace loom {

class LockedButton : public eng::Component {
 public:
  static constexpr float kShakeSeconds = 0.4f;  // real time
  static constexpr float kShakeWidth = 16;      // canvas pixels either side
  static constexpr float kShakesPerSecond = 12;

  eng::Ref<eng::SceneObject> button;  // what shakes
  eng::ClipPtr lockSound;

  void Tapped();

 private:
  eng::Routine shake();
  bool shaking_ = false;
};

}  // namespace loom
