#pragma once
// What one run of the game knows beyond the engine's own state: the shared fields, the scene the
// loading screen goes to, the exit flag, the fitted camera size, and each class's `instance`.
// The engine run owns it, so a new engine (a new process, or a new test) starts from zero.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/GameManager.h"
#include "platform/engine.h"

namespace loom {

class GameSession {
 public:
  GameManager manager;
  // The scene the loading screen loads once its bar is full; written by the leaving screen.
  std::string _nameOfscene;
  // Whether the back key may open the exit confirmation: false while the privacy notice is up.
  bool ExitIsOk = false;
  // The size the camera fitting found on this device's first run (0 until a fitting ran).
  float cameraSize = 0;

  // The live component of class T that claimed the slot last; empty until one does.
  template <class T>
  eng::Ref<T>& instance() {
    return slot<eng::Ref<T>>();
  }
  // This run's value of type T, made empty on first use: state a folder keeps for itself.
  template <class T>
  T& slot() {
    std::shared_ptr<void>& held = slots_[std::type_index(typeid(T))];
    if (!held) held = std::make_shared<T>();
    return *static_cast<T*>(held.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

// The session of the run this engine plays.
inline GameSession& game(eng::Engine& engine) { return engine.runState.get<GameSession>(); }

}  // namespace loom
