/*
 * Writes bytes to a descriptor until none are left and keeps the first error met across write,
 * fsync and close. Once the file is open, both writeWholeFile overloads end in writeAndClose,
 * which owns the descriptor from then on.
 */
#include "platform/file_write.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace eng {

bool writeAndClose(int fd, std::span<const std::uint8_t> bytes, bool sync, std::string& reason) {
  const std::uint8_t* p = bytes.data();
  std::size_t left = bytes.size();
  int error = 0;
  while (left > 0 && error == 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so it is reported as a full disk instead of being
      // repeated forever.
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (error == 0 && sync && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) reason = std::strerror(error);
  return error == 0;
}

bool writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes, bool sync, std::string& reason) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  return writeAndClose(fd, bytes, sync, reason);
}

bool writeWholeFile(const std::string& path, const std::string& text, bool sync, std::string& reason) {
  return writeWholeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), sync, reason);
}

std::string streamWriteFailure() { return errno != 0 ? std::strerror(errno) : "write failed"; }

void closeStream(std::ofstream& out, std::string& failure) {
  if (!out.is_open()) return;
  // Cleared so that streamWriteFailure() cannot pick up an errno left by some earlier call.
  errno = 0;
  out.close();
  if (out.fail() && failure.empty()) failure = streamWriteFailure();
}

}  // namespace eng
