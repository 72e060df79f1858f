#pragma once
// Whole-file writes whose every failure is seen: short writes, a full disk (ENOSPC at write or
// at close), and errors reported only when the data is flushed.
#include <cstdint>
#include <span>
#include <string>

namespace eng {

// Creates or truncates `path` and writes `bytes`; with `sync` the data reaches the disk before
// it returns. On failure returns false and sets `reason` (the system's description).
bool writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes, bool sync, std::string& reason);
bool writeWholeFile(const std::string& path, const std::string& text, bool sync, std::string& reason);

// The same on an open descriptor, which it always closes.
bool writeAndClose(int fd, std::span<const std::uint8_t> bytes, bool sync, std::string& reason);

}  // namespace eng
