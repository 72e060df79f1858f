#pragma once
// Names of the game's scenes.
#include <string>

namespace loom::scenes {

inline constexpr const char* MainMenu = "MainMenuScene";
inline constexpr const char* Loading = "LoadingMenu";
inline constexpr const char* ModeSelection = "SelectionMode1";
inline constexpr const char* NormalGrid = "SelectionMode2";   // levels 1-10
inline constexpr const char* RoyalGrid = "SelectionMode3";    // levels 11-19
inline constexpr const char* SpecialGrid = "SelectionMode4";  // levels 20-24

// "CarpetCleaningScene" for level 1, "CarpetCleaningScene2" ... "CarpetCleaningScene24" after.
inline std::string levelScene(int level) {
  return level == 1 ? std::string("CarpetCleaningScene") : "CarpetCleaningScene" + std::to_string(level);
}

// The level a scene plays (1-24), or 0 for a scene that is not a level.
inline int levelOfScene(const std::string& scene) {
  const std::string stem = "CarpetCleaningScene";
  if (scene.rfind(stem, 0) != 0) return 0;
  if (scene.size() == stem.size()) return 1;
  int level = 0;
  for (std::size_t i = stem.size(); i < scene.size() && level <= 24; ++i) {
    if (scene[i] < '0' || scene[i] > '9') return 0;
    level = level * 10 + (scene[i] - '0');
  }
  return level >= 2 && level <= 24 ? level : 0;
}

}  // namespace loom::scenes
