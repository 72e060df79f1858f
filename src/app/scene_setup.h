#pragma once

namespace app {

// Registers the scenes the program can start in (and, for tests, the demo scene).
void registerScenes();

}  // namespace app
