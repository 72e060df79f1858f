/*
 * Each tap plays the sound, but the shake starts only when none is running, so its rest positions
 * are not recorded in mid-swing.
 */
#include "frontend/locked_button.h"

#include <cmath>
#include <numbers>

#include "core/SoundManager.h"

namespace loom {

void LockedButton::Tapped() {
  if (SoundManager* sounds = SoundManager::instance(engine()).get()) sounds->PlayEffect(lockSound);
  if (!shaking_) startRoutine(shake());
}

// A sideways sine that dies away, from each shaken object's place and back to it exactly.
eng::Routine LockedButton::shake() {
  shaking_ = true;
  std::vector<eng::Vec3> rest;
  // An empty entry still gets a placeholder, which keeps rest[i] paired with shaken[i].
  for (const auto& o : shaken) rest.push_back(o ? o->localPosition : eng::Vec3{});
  const auto place = [&](float offset) {
    for (std::size_t i = 0; i < shaken.size(); ++i)
      if (eng::SceneObject* o = shaken[i].get()) o->localPosition = rest[i] + eng::Vec3{offset, 0, 0};
  };
  for (float t = 0; t < kShakeSeconds; t += engine().clock.unscaledDeltaTime()) {
    // At 0.1 s of 0.4 the fade is 0.75, limiting the swing to 12 pixels.
    const float fade = 1 - t / kShakeSeconds;
    place(kShakeWidth * fade * std::sin(2 * std::numbers::pi_v<float> * kShakesPerSecond * t));
    co_await eng::NextFrame{};
  }
  place(0);
  shaking_ = false;
}

}  // namespace loom
