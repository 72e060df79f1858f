#pragma once
// Keys of the preference store and what their values mean.
#include <string>

namespace loom::keys {

inline constexpr const char* Level = "Level";                  // level most recently recorded
inline constexpr const char* SpecialCarpet = "SpecialCarpet";  // 1: special mode open
inline constexpr const char* UnlockScene = "UnlockScene";      // threshold of unlock buttons; never written
inline constexpr const char* Privacy = "Privacy";              // 1: privacy notice accepted
inline constexpr const char* ConsentSet = "ConsentSet";        // 1 at every main-menu start
inline constexpr const char* IsFirstTime = "IsFirstTime";      // 1 once the settings defaults are written
inline constexpr const char* Music = "Music";                  // 1: menu music on
inline constexpr const char* Volume = "Volume";                // 1: sound effects on
inline constexpr const char* Vibration = "Vibration";          // 1: vibration on
inline constexpr const char* CameraSize = "CameraSize";        // float: recorded camera size, 0 = none

// "Level1", "Level2" ...: the key of level n holds n once it is done, won or started.
inline std::string levelKey(int level) { return "Level" + std::to_string(level); }
// "Finished.Level11" ...: holds n once level n is finished, for the levels whose own key says
// something else (a royal level's, a claim; a special level's, a start).
inline std::string finishedKey(int level) { return "Finished.Level" + std::to_string(level); }

}  // namespace loom::keys
