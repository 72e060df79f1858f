#include "platform/input.h"

namespace eng {

namespace {
TouchPhase toPhase(RawTouch::Phase p) {
  switch (p) {
    case RawTouch::Phase::Began: return TouchPhase::Began;
    case RawTouch::Phase::Moved: return TouchPhase::Moved;
    case RawTouch::Phase::Stationary: return TouchPhase::Stationary;
    case RawTouch::Phase::Ended: return TouchPhase::Ended;
    case RawTouch::Phase::Canceled: return TouchPhase::Canceled;
  }
  return TouchPhase::Canceled;
}
}  // namespace

void Input::sample(const RawInput& raw) {
  const Vec2 previous = pointer_;
  const bool wasHeld = held_;
  if (raw.pointerAvailable) pointer_ = toScreen(raw.pointer);
  held_ = raw.pointerHeld;
  down_ = held_ && !wasHeld;
  up_ = !held_ && wasHeld;
  back_ = raw.backPressed;
  backHeld_ = raw.backHeld || raw.backPressed;
  quit_ = raw.quitRequested;

  touches_.clear();
  for (const RawTouch& t : raw.touches) {
    if (!multiTouchEnabled && !touches_.empty()) break;
    touches_.push_back({t.fingerId, toPhase(t.phase), toScreen(t.position)});
  }
  if (raw.touches.empty() && (held_ || up_)) {
    TouchPhase phase = down_ ? TouchPhase::Began
                       : up_ ? TouchPhase::Ended
                       : (pointer_ == previous ? TouchPhase::Stationary : TouchPhase::Moved);
    touches_.push_back({0, phase, pointer_});
  }
}

}  // namespace eng
