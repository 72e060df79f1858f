#pragma once
// Where a desktop keeps the user's pictures: the folder that XDG_PICTURES_DIR names in the
// user-dirs file, else ~/Pictures.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The XDG_PICTURES_DIR line of a user-dirs file's text, as a path: only "$HOME/…" (or "$HOME")
// and absolute paths in double quotes count; anything else (another variable, a command, an
// escape, a relative path, a ".." step) is not taken, since the file is never run as a script.
std::optional<std::string> picturesDirFromUserDirs(std::string_view text, const std::string& home);

// The pictures folder for `home` with the user-dirs file under `configHome` (an absolute
// XDG_CONFIG_HOME, else empty for ~/.config); nothing without a home.
std::optional<std::string> picturesFolder(const std::string& home, const std::string& configHome);

// The same from the environment.
std::optional<std::string> picturesFolder();

}  // namespace eng
