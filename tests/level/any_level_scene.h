#pragma once
// A small scene for any level: the level controller made for its row, with every field of every chain
// set to plain objects named after the fields, tools waiting off screen at the right, a sound
// manager whose loop channels are playing, and a thread attacher. Tests run the real stage
// chains in it and read what happened from the engine's trace.
#include <string>

#include "support/harness.h"
#include "support/recording_ads.h"

namespace leveltest {

// "AnyLevel1" ... "AnyLevel24".
std::string anyLevelScene(int level);
void registerAnyLevelScenes();

}  // namespace leveltest
