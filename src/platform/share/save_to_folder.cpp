#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_write.h"
#include "platform/links.h"
#include "platform/share/file_share.h"

namespace eng {

namespace {

constexpr int kMaxTries = 1000;

// The file's name made safe as one path step: no separators, no control characters, no
// leading dot.
std::string fileStem(const std::string& name) {
  std::string stem;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    stem += u < 0x20 || c == '/' || c == '\\' || c == ':' || u == 0x7F ? '-' : c;
  }
  while (!stem.empty() && (stem.front() == '.' || stem.front() == ' ')) stem.erase(stem.begin());
  return stem.empty() ? "picture" : stem;
}

}  // namespace

ShareOutcome saveToFolder(const std::string& folder, const SharedFile& file) {
  namespace fs = std::filesystem;
  // Links on the way are followed only as the kernel follows them in a shared folder.
  const LinkEnd end = followLinks(folder);
  if (!end.refusal.empty()) return {false, "Could not save to " + folder + ": " + end.refusal};
  std::error_code ec;
  fs::create_directories(end.target, ec);
  if (ec || !fs::is_directory(end.target, ec))
    return {false, "Could not make the folder " + folder + ": " + (ec ? ec.message() : "not a folder")};
  const std::string stem = fileStem(file.name);
  for (int n = 1; n <= kMaxTries; ++n) {
    const fs::path path = end.target / (stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + file.extension);
    // O_EXCL: an existing file, or a link in its place, is never written through.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {false, "Could not save to " + folder + ": " + std::strerror(errno)};
    std::string reason;
    if (!writeAndClose(fd, file.bytes, true, reason)) {
      fs::remove(path, ec);
      return {false, "Could not save to " + folder + ": " + reason};
    }
    return {true, "Saved to " + (fs::path(folder) / path.filename()).string()};
  }
  return {false, "Could not save to " + folder + ": every name is taken"};
}

}  // namespace eng
