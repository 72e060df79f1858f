#pragma once
// The hand-over to the loading screen, through which every change of scene passes: the leaving
// screen names the target and loads "LoadingMenu", which loads the target once its bar is full.
// LoadingMenu carries these members; screens outside the menus (the level's completion) reach
// them here.
#include <string>

namespace eng {
class Engine;
}

namespace loom {

struct LoadingHandOver {
  // Name of the scene to load once the bar is full; written by the leaving screen.
  static inline std::string _nameOfscene;

  // Writes the target and loads "LoadingMenu": the one way to change screens.
  static void goTo(eng::Engine& engine, const std::string& target);
};

}  // namespace loom
