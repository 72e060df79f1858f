/*
 * Reads a regular file into memory through one descriptor: open it, check its type and size with
 * fstat, then read chunks of 64 KiB until the end. The checks look at the open descriptor, so they
 * describe the same file that is then read, whatever happens to the path. Failures leave through
 * failWith, which closes the descriptor and fills the reason, and the caller's text is replaced
 * only on success.
 */
#include "platform/file_read.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

ReadFailure failWith(int fd, ReadFailure failure, std::string why, std::string& reason) {
  if (fd >= 0) ::close(fd);
  reason = std::move(why);
  return failure;
}

}  // namespace

ReadFailure readWholeFile(const std::string& path, std::uintmax_t maxBytes, std::string& text, std::string& reason) {
  // Non-blocking, so that a pipe put in the file's place cannot hold the open up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // The message is built from errno before failWith runs, so the close in there cannot change it.
  if (fd < 0) return failWith(fd, ReadFailure::Unreadable, std::strerror(errno), reason);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return failWith(fd, ReadFailure::Unreadable, std::strerror(errno), reason);
  if (!S_ISREG(info.st_mode)) return failWith(fd, ReadFailure::Unreadable, "not a regular file", reason);
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return failWith(fd, ReadFailure::TooLarge, tooLarge, reason);
  std::string read;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failWith(fd, ReadFailure::Unreadable, std::strerror(errno), reason);
    if (n == 0) break;
    // The file may grow while it is read.
    if (read.size() + static_cast<std::size_t>(n) > maxBytes) return failWith(fd, ReadFailure::TooLarge, tooLarge, reason);
    read.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  text = std::move(read);
  return ReadFailure::None;
}

}  // namespace eng
