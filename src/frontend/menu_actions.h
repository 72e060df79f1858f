#pragma once
// What the menu screens share: their two button sounds and the timed hand-over to the loading
// screen.
#include <string>

#include "platform/engine.h"

namespace loom::menu {

// `NormalButtonSound` on the sound manager's effect channel (nothing without a manager).
void clickSound(eng::Engine& engine);
// `PlayButtonSound` on the effect channel.
void playSound(eng::Engine& engine);
// After `delay` seconds of scaled time, the loading screen with `target`, unless `owner` is
// gone by then.
void leaveAfter(eng::Component& owner, float delay, std::string target);

// The wait every menu button observes before the loading screen.
inline constexpr float kLeaveDelay = 0.5f;

}  // namespace loom::menu
