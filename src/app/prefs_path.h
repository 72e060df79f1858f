#pragma once
#include <string>

namespace app {

// loomshine/prefs.json in the user's data folder: $XDG_DATA_HOME, else ~/.local/share.
std::string defaultPrefsPath();

}  // namespace app
