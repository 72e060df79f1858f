#pragma once
// The hand-over to the loading screen, through which every change of scene passes: the leaving
// screen names the target (the run's `_nameOfscene`, core/game_session.h) and loads
// "LoadingMenu", which loads the target once its bar is full. LoadingMenu carries goTo; screens
// outside the menus (the level's completion) reach it here.
#include <string>

namespace eng {
class Engine;
}

namespace loom {

struct LoadingHandOver {
  // Writes the target and loads "LoadingMenu": the one way to change screens.
  static void goTo(eng::Engine& engine, const std::string& target);
};

}  // namespace loom
