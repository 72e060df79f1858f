#pragma once
// The loading screen every change of scene passes through.
#include <string>

#include "platform/engine.h"

namespace loom {

class LoadingMenu : public eng::Component {
 public:
  // Name of the scene to load once the bar is full; written by the leaving screen.
  static inline std::string _nameOfscene;
  static inline eng::Ref<LoadingMenu> instance;

  // Writes the target and loads "LoadingMenu": the one way to change screens.
  static void goTo(eng::Engine& engine, const std::string& target);
};

}  // namespace loom
