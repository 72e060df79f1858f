#pragma once
#include <optional>
#include <string>

namespace app {

// loomshine/prefs.json in the user's data folder: $XDG_DATA_HOME when it is an absolute path
// (a relative one is ignored, as the XDG rules say), else $HOME/.local/share; nothing when
// neither is set, and the player has to choose a file.
std::optional<std::string> defaultPrefsPath();

}  // namespace app
