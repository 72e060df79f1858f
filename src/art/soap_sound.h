#pragma once
// The working sound of the hand-held soap tool.
#include "art/sound.h"

namespace art {

Pcm soapPumpLoop();  // 1.6 s: wet squelches and small bubbles over a lather hiss

}  // namespace art
