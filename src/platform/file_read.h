#pragma once
// Whole-file reads of regular files that never block and never throw: a pipe or device swapped
// in for the file is refused, and every failure says why.
#include <cstdint>
#include <string>

namespace eng {

enum class ReadFailure {
  None,        // the text was read
  Unreadable,  // no permission, not a regular file, an input/output error
  TooLarge,    // more than the bytes allowed
};

// Reads all of `path` into `text`, at most `maxBytes`; otherwise sets `reason` (the system's
// description, or what was wrong with the file) and says which kind of failure it was.
ReadFailure readWholeFile(const std::string& path, std::uintmax_t maxBytes, std::string& text, std::string& reason);

}  // namespace eng
