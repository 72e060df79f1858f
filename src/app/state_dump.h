#pragma once
// The state written by --dump-state at exit.
#include <nlohmann/json.hpp>

namespace eng {
class Engine;
}

namespace app {

// {"scene", "frames", "time", "realTime", "timeScale", "gameManager": {...}, "prefs": {key: value}}
nlohmann::json dumpState(eng::Engine& engine);

}  // namespace app
