#pragma once
// Whole-file writes whose every failure is seen: short writes, a full disk (ENOSPC at write or
// at close), and errors reported only when the data is flushed.
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace eng {

// Creates or truncates `path` and writes `bytes`; with `sync` the data reaches the disk before
// it returns. On failure returns false and sets `reason` (the system's description).
bool writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes, bool sync, std::string& reason);
bool writeWholeFile(const std::string& path, const std::string& text, bool sync, std::string& reason);

// The same on an open descriptor, which it always closes.
bool writeAndClose(int fd, std::span<const std::uint8_t> bytes, bool sync, std::string& reason);

// For files written as they go (a trace, a recording) through a stream that stops at its first
// failure: the reason of a failed write, the system's description where it gave one...
std::string streamWriteFailure();
// ...and the close of such a stream when it is open; a failed close sets `failure` unless it
// already holds an earlier reason.
void closeStream(std::ofstream& out, std::string& failure);

}  // namespace eng
