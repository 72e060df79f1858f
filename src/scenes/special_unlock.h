#pragma once
// The special-mode unlock on the mode selection: its three panels and the component that runs
// them, wired to the unlock button inside the lock over the special carpets' button.
#include "frontend/back_key.h"
#include "platform/engine.h"

namespace loom {

// `lock` holds the button named "SpecialUnlockBtn"; `modeButton` is the special carpets' button.
// The back key answers each panel as its no or OK button does.
void addSpecialUnlock(eng::Engine& engine, eng::SceneObject& canvas, eng::SceneObject& lock, eng::Button& modeButton,
                      BackKey& back);

}  // namespace loom
