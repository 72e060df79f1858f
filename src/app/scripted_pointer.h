#pragma once
// Plays scripted input into the raw input of each frame. A press is always seen for at least
// one frame before its release, so a click is a press in one frame and a release in the next.
#include <functional>
#include <optional>
#include <vector>

#include "app/input_script.h"
#include "platform/backend/backend.h"

namespace app {

class ScriptedPointer {
 public:
  // Logical screen pixels (top left, y down) of an event's point; nullopt when it cannot be found.
  using Locate = std::function<std::optional<eng::Vec2>(const ScriptEvent&)>;

  ScriptedPointer(std::vector<ScriptEvent> events, Locate locate);
  // Applies the events due by `time` to this frame's raw input.
  void apply(double time, eng::RawInput& raw);

 private:
  std::vector<ScriptEvent> events_;
  Locate locate_;
  std::size_t next_ = 0;
  bool used_ = false;  // the script has placed the pointer: it owns it from then on
  bool held_ = false;
  bool releaseNext_ = false;
  eng::Vec2 pointer_;
};

}  // namespace app
