#pragma once
// What the bots do about a full-screen advert: wait while it plays, close it as soon as it can be
// closed, and watch a rewarded video to its reward before closing it.
#include "platform/engine.h"

namespace loom::autoplay {

// Whether a full-screen advert is up (it takes all input).
bool advertShowing(const eng::Engine& engine);
// Its close button, once the bot should press it; nullptr while it must wait.
eng::SceneObject* advertToClose(const eng::Engine& engine);

}  // namespace loom::autoplay
