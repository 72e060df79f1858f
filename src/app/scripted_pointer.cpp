#include "app/scripted_pointer.h"

namespace app {

using Type = ScriptEvent::Type;

ScriptedPointer::ScriptedPointer(std::vector<ScriptEvent> events, Locate locate)
    : events_(std::move(events)), locate_(std::move(locate)) {}

void ScriptedPointer::apply(double time, eng::RawInput& raw) {
  constexpr double kEpsilon = 1e-9;
  bool pressed = false, released = false, back = false;
  if (releaseNext_) {
    releaseNext_ = false;
    held_ = false;
    released = true;
  }
  while (next_ < events_.size() && events_[next_].t <= time + kEpsilon) {
    const ScriptEvent& e = events_[next_];
    // After a press or release, pointer events wait for the next frame so the engine sees each step.
    const bool pointerEvent = e.type != Type::Back;
    if ((pointerEvent && (pressed || released)) || (e.type == Type::Back && back)) break;
    if (e.type == Type::Click && held_) {  // let go of the held pointer first; the click comes next frame
      held_ = false;
      released = true;
      break;
    }
    ++next_;
    if (e.type == Type::Back) {
      back = true;
      continue;
    }
    if (e.place != ScriptEvent::Place::None) {
      const std::optional<eng::Vec2> at = locate_(e);
      if (!at) continue;  // reported by locate; the event is dropped
      pointer_ = *at;
    }
    used_ = true;
    if (e.type == Type::Down) {
      pressed = !held_;
      held_ = true;
    } else if (e.type == Type::Up) {
      released = held_;
      held_ = false;
    } else if (e.type == Type::Click) {
      held_ = true;
      pressed = true;
      releaseNext_ = true;
      break;
    }
  }
  raw.backPressed = raw.backPressed || back;
  if (used_) {
    raw.pointerAvailable = true;
    raw.pointer = pointer_;
    raw.pointerHeld = held_;
    raw.touches.clear();  // the engine stands the pointer in as finger 0
  }
}

}  // namespace app
