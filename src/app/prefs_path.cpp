#include "app/prefs_path.h"

#include <cstdlib>
#include <filesystem>

namespace app {

std::string defaultPrefsPath() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = ".";
  }
  return (base / "loomshine" / "prefs.json").string();
}

}  // namespace app
