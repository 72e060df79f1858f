#pragma once
// Reading JSON text one character at a time before it is parsed: which characters lie outside
// every string (a bracket or a number there is the document's own, one inside a string is text).
namespace eng {

class JsonStringTracker {
 public:
  // Whether `c`, the text's next character, lies outside every string; quotes count as inside.
  bool outside(char c) {
    if (inString_) {
      if (escaped_) escaped_ = false;
      else if (c == '\\') escaped_ = true;
      else if (c == '"') inString_ = false;
      return false;
    }
    inString_ = c == '"';
    return !inString_;
  }

 private:
  bool inString_ = false;
  bool escaped_ = false;
};

}  // namespace eng
