#pragma once
// The settings panel as every screen with a settings button carries it: its own canvas over
// the screen, the card with the sound, music and vibration switches, close and home, and the
// `SettingPopup` that drives it. One call adds it to a scene.
#include "frontend/SettingPopup.h"
#include "frontend/back_key.h"
#include "platform/engine.h"

namespace loom {

// Adds the panel; `openButton` opens it, and `back` (when given) closes it with the back key.
SettingPopup& settingsPanel(eng::Engine& engine, eng::Button& openButton, BackKey* back);

}  // namespace loom
