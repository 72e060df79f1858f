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

}  // namespace loom::scenes
