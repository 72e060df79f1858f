/*
 * Keeps log lines in memory and, depending on the public fields, also echoes them to stderr and
 * records them in a trace. All levels pass through write(). contains() looks for an exact text
 * among the lines still held, so one dropped by the limit or by clear() is not found.
 */
#include "platform/log.h"

#include <algorithm>
#include <iostream>

#include "platform/trace.h"

namespace eng {

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

std::string controlsEscaped(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes are negative and would pass the test for values below
    // 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      // A newline, byte 10, has the digits 0 and 10 and becomes \x0a.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

void Log::write(LogLevel level, const std::string& text, const std::string& context) {
  // Captured lines are bounded so that a long session's diagnostics cannot grow without limit.
  constexpr std::size_t kMaxCaptured = 20000;
  // The oldest 10000 lines go in one step, so the remaining ones are not shifted on every write.
  if (lines_.size() >= kMaxCaptured) lines_.erase(lines_.begin(), lines_.begin() + kMaxCaptured / 2);
  lines_.push_back({level, text, context});
  if (echo) {
    std::cerr << "[" << levelName(level) << "] " << text;
    if (!context.empty()) std::cerr << " (" << context << ")";
    std::cerr << '\n';
  }
  if (trace) trace->record("log", {{"level", levelName(level)}, {"text", text}});
}

bool Log::contains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

bool Log::contains(LogLevel level, const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

}  // namespace eng
