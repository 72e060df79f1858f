/*
 * Works out the pictures folder from the text of user-dirs.dirs, without running it. The
 * environment overload hands its two values to the one that reads the file, which passes the text
 * on to be searched for the last assignment; pathOf then accepts or refuses the value. A refused
 * value, like an unreadable file, leads to the Pictures folder under home, so an empty result
 * means that home itself was missing or relative.
 */
#include "platform/share/pictures_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHome = "$HOME";
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

// The carriage return goes too, so that in a file with CRLF line ends the closing quote is still
// the last character.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The path a quoted value names, or nothing when it is not a plain $HOME-relative or absolute one.
std::optional<std::string> pathOf(std::string_view value, const std::string& home) {
  // The length test comes first, so that a single quote character can't pass as both the opening
  // and the closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  value = value.substr(1, value.size() - 2);
  std::string path;
  if (value.substr(0, kHome.size()) == kHome) {
    value.remove_prefix(kHome.size());
    // "$HOME" alone is how the file says the folder is not set.
    if (value.empty() || value == "/" || value.front() != '/' || home.empty()) return std::nullopt;
    path = home;
  } else if (value.empty() || value.front() != '/') {
    return std::nullopt;
  }
  // Only the part after $HOME is checked here, so a dollar sign still present means another
  // variable.
  for (char c : value)
    if (c == '$' || c == '`' || c == '\\' || c == '"' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  // Whole steps are compared: "/a/../b" is refused, while "/a/..b" passes.
  for (const auto& step : std::filesystem::path(std::string(value)))
    if (step == "..") return std::nullopt;
  // With home "/home/u", "$HOME/Art" leaves "/Art" and gives "/home/u/Art"; for an absolute value
  // the first part is empty.
  return path + std::string(value);
}

}  // namespace

std::optional<std::string> picturesDirFromUserDirs(std::string_view text, const std::string& home) {
  // The file is read as the shell would source it: the last assignment holds.
  std::optional<std::string_view> last;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // A last line without a newline is still read, and the empty view then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.substr(0, kKey.size()) == kKey) last = line.substr(kKey.size());
  }
  if (!last) return std::nullopt;
  // Only the last assignment is judged: if it is refused, an earlier good one is not used instead.
  return pathOf(trimmed(*last), home);
}

std::optional<std::string> picturesFolder(const std::string& home, const std::string& configHome) {
  if (home.empty() || home.front() != '/') return std::nullopt;
  const std::filesystem::path config = !configHome.empty() && configHome.front() == '/'
                                           ? std::filesystem::path(configHome)
                                           : std::filesystem::path(home) / ".config";
  const std::filesystem::path file = config / "user-dirs.dirs";
  std::error_code ec;
  // Anything but a regular file is left unopened, and a failed size query can't pass the limit
  // because it returns the largest value.
  if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) <= kMaxFileBytes && !ec) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (std::optional<std::string> named = picturesDirFromUserDirs(text.str(), home)) return named;
  }
  return (std::filesystem::path(home) / "Pictures").string();
}

std::optional<std::string> picturesFolder() {
  const char* home = std::getenv("HOME");
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  // A std::string can't be made from a null pointer, so an unset variable becomes an empty one.
  return picturesFolder(home ? home : "", configHome ? configHome : "");
}

}  // namespace eng
