#pragma once
// Optional JSON-lines record of engine events for automation: one object per line with the
// scaled time "t", the unscaled time "rt", the "frame" and the event name "ev".
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Clock;

class Trace {
 public:
  explicit Trace(const Clock& clock) : clock_(clock) {}
  bool open(const std::string& path);
  bool enabled() const { return out_.is_open(); }
  void record(const char* event, nlohmann::json fields);
  // Closes the file; false, with the reason, when any line could not be written. Writing stops
  // at the first failure.
  bool close(std::string& reason);

 private:
  const Clock& clock_;
  std::ofstream out_;
  std::string failure_;
};

}  // namespace eng
