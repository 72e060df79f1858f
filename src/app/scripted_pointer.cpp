/*
 * Walks the script with a cursor, turns due events into touch calls, then copies the resulting
 * touches and primary pointer into the frame's raw input. Events are taken strictly in list order,
 * so one that must wait also holds back those behind it. Until an event has placed or used a
 * finger, the real pointer input is left alone.
 */
#include "app/scripted_pointer.h"

namespace app {

using Type = ScriptEvent::Type;

ScriptedPointer::ScriptedPointer(std::vector<ScriptEvent> events, Locate locate)
    : events_(std::move(events)), locate_(std::move(locate)) {}

void ScriptedPointer::apply(double time, eng::RawInput& raw) {
  constexpr double kEpsilon = 1e-9;
  touches_.beginFrame();
  bool stepped = false, back = false;  // stepped: a press or release happened this frame
  // Second half of the previous frame's click. It counts as this frame's step, so further pointer
  // events wait.
  if (clicked_) {
    touches_.release(*clicked_, fingers_[*clicked_]);
    clicked_.reset();
    stepped = true;
  }
  while (next_ < events_.size() && events_[next_].t <= time + kEpsilon) {
    const ScriptEvent& e = events_[next_];
    if (e.type == Type::Back) {
      // A second back press stays unread until the next call, since one frame can report only one.
      if (back) break;
      back = true;
      ++next_;
      continue;
    }
    if (stepped) break;
    const int finger = e.finger;
    // next_ is not advanced here, so the same click is read again next frame.
    if (e.type == Type::Click && touches_.live(finger)) {  // let go of the held finger first; the click comes next frame
      touches_.release(finger, fingers_[finger]);
      stepped = true;
      break;
    }
    ++next_;
    if (e.place != ScriptEvent::Place::None) {
      const std::optional<eng::Vec2> at = locate_(e);
      if (!at) continue;  // reported by locate; the event is dropped
      fingers_[finger] = pointer_ = *at;
    }
    used_ = true;
    const eng::Vec2 at = fingers_[finger];
    switch (e.type) {
      case Type::Down:
        // A Down on a finger already touching is only a move and does not end the frame's events.
        stepped = !touches_.live(finger);
        if (stepped) touches_.press(finger, at);
        touches_.move(finger, at);
        break;
      case Type::Move: touches_.move(finger, at); break;
      case Type::Up:
        stepped = touches_.live(finger);
        touches_.release(finger, at);
        break;
      case Type::Click:
        touches_.press(finger, at);
        clicked_ = finger;
        stepped = true;
        break;
      case Type::Back: break;
    }
  }
  raw.backPressed = raw.backPressed || back;
  if (used_) {
    raw.pointerAvailable = true;
    touches_.fill(raw.touches);
    if (!touches_.firstFinger(raw.pointer, raw.pointerHeld)) {
      raw.pointer = pointer_;
      raw.pointerHeld = false;
    }
  }
}

}  // namespace app
