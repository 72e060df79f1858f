#pragma once
// The answer to a tap on a locked button: the button and its padlock shake from side to side
// together and the lock rattles, on the sound manager's effect channel so that the Sound setting silences it too. It
// sits on a tap area over the button that goes away with the lock.
#include <vector>

#include "platform/audio/clip.h"
#include "platform/engine.h"

namespace loom {

class LockedButton : public eng::Component {
 public:
  static constexpr float kShakeSeconds = 0.4f;  // real time
  static constexpr float kShakeWidth = 16;      // canvas pixels either side
  static constexpr float kShakesPerSecond = 12;

  std::vector<eng::Ref<eng::SceneObject>> shaken;  // the button and what sits on it
  eng::ClipPtr lockSound;

  void Tapped();

 private:
  eng::Routine shake();
  bool shaking_ = false;
};

}  // namespace loom
