#pragma once
// The engine log: plain, warning and error lines with an optional context object name.
// Lines go to stderr (unless muted) and into a capture that tests read.
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  std::string context;  // name of the scene object the line is about, may be empty
};

class Trace;

class Log {
 public:
  void info(const std::string& text, const std::string& context = {}) { write(LogLevel::Info, text, context); }
  void warning(const std::string& text, const std::string& context = {}) { write(LogLevel::Warning, text, context); }
  void error(const std::string& text, const std::string& context = {}) { write(LogLevel::Error, text, context); }
  void write(LogLevel level, const std::string& text, const std::string& context);

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(const std::string& text) const;
  bool contains(LogLevel level, const std::string& text) const;
  void clear() { lines_.clear(); }
  bool echo = true;
  Trace* trace = nullptr;

 private:
  std::vector<LogLine> lines_;
};

const char* levelName(LogLevel level);

// `text` for a log line when it comes from outside (a settings file): control characters, which
// could end the line or move the terminal's cursor, are written as \xNN.
std::string controlsEscaped(const std::string& text);

}  // namespace eng
