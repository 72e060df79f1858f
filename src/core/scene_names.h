#pragma once
// Names of the game's scenes.
#include <string>

namespace loom::scenes {

inline constexpr const char* MainMenu = "MainMenuScene";
inline constexpr const char* Loading = "LoadingMenu";
inline constexpr const char* ModeSelection = "SelectionMode1";
inline constexpr const char* NormalGrid = "SelectionMode2";   // normal carpets
inline constexpr const char* RoyalGrid = "SelectionMode3";    // royal carpets
inline constexpr const char* SpecialGrid = "SelectionMode4";  // special carpets
inline constexpr const char* Collection = "CollectionScene";  // every cleaned carpet
inline constexpr const char* EndlessGrid = "SelectionMode5";  // endless carpets
inline constexpr const char* DailyCarpet = "DailyCarpetScene";  // the carpet of the day

// "CarpetCleaningScene" for level 1, "CarpetCleaningScene2", "CarpetCleaningScene3" ... after, up
// to the last endless level; the carpet of the day (a level numbered YYYYMMDD) plays in
// "DailyCarpetScene". The roster's levelOfScene answers the other way round.
inline constexpr int kDailyLevelsFrom = 19000101;
inline std::string levelScene(int level) {
  if (level >= kDailyLevelsFrom) return DailyCarpet;
  return level == 1 ? std::string("CarpetCleaningScene") : "CarpetCleaningScene" + std::to_string(level);
}

}  // namespace loom::scenes
