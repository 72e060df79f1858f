#pragma once
// Plays scripted input into the raw input of each frame, as a touch screen reports it: each
// scripted finger is a touch, and the finger that went down first is the primary pointer. A
// press is always seen for at least one frame before its release, so a click is a press in one
// frame and a release in the next; after a press or a release the next pointer event waits for
// the next frame.
#include <functional>
#include <optional>
#include <vector>

#include "app/input_script.h"
#include "platform/backend/backend.h"
#include "platform/touch_book.h"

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
  eng::TouchBook touches_;
  std::optional<int> clicked_;  // the finger of a click, released in the next frame
  eng::Vec2 fingers_[kScriptFingers];  // where each finger was last placed
  eng::Vec2 pointer_;                  // where the last event placed a finger
};

}  // namespace app
