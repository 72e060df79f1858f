#pragma once
// What the bots do about adverts: wait while a full-screen advert plays, close it as soon as it
// can be closed, watch a rewarded video to its reward before closing it, and answer the
// no-connection notice that a failed or impossible video puts up with its OK, as a person would.
#include "platform/engine.h"

namespace loom::autoplay {

// Whether a full-screen advert is up (it takes all input).
bool advertShowing(const eng::Engine& engine);
// Its close button, once the bot should press it; nullptr while it must wait.
eng::SceneObject* advertToClose(const eng::Engine& engine);
// The OK button of the no-connection notice while it shows; nullptr otherwise.
eng::SceneObject* connectionNoticeOk(const eng::Engine& engine);

}  // namespace loom::autoplay
