/*
 * Works out the default preference path from environment variables, without touching the disk.
 */
#include "app/prefs_path.h"

#include <cstdlib>
#include <filesystem>

namespace app {

std::optional<std::string> defaultPrefsPath() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    // An empty HOME counts as unset, as it would give a relative path.
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return std::nullopt;
  }
  return (base / "loomshine" / "prefs.json").string();
}

}  // namespace app
