#include "frontend/locked_button.h"

#include <cmath>
#include <numbers>

#include "core/SoundManager.h"

namespace loom {

void LockedButton::Tapped() {
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayEffect(lockSound);
  if (!shaking_ && button) startRoutine(shake());
}

// A sideways sine that dies away, from the button's place and back to it exactly.
eng::Routine LockedButton::shake() {
  shaking_ = true;
  const eng::Vec3 rest = button->localPosition;
  for (float t = 0; t < kShakeSeconds; t += engine().clock.unscaledDeltaTime()) {
    const float fade = 1 - t / kShakeSeconds;
    if (eng::SceneObject* b = button.get())
      b->localPosition = rest + eng::Vec3{kShakeWidth * fade * std::sin(2 * std::numbers::pi_v<float> * kShakesPerSecond * t), 0, 0};
    co_await eng::NextFrame{};
  }
  if (eng::SceneObject* b = button.get()) b->localPosition = rest;
  shaking_ = false;
}

}  // namespace loom
