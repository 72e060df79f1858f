/*
 * Turns one frame of raw device input into pointer, touch and back key state. sample() finds
 * presses and releases by comparing the new held flag with that of its previous call, so it has to
 * run once per frame, before setCaptured(), which reads those results.
 */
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
  const Vec2 previous = device_.position;
  const bool wasHeld = device_.held;
  if (raw.pointerAvailable) device_.position = toScreen(raw.pointer);
  device_.held = raw.pointerHeld;
  device_.down = device_.held && !wasHeld;
  device_.up = !device_.held && wasHeld;
  releasedByCapture_ = false;
  back_ = raw.backPressed;
  backHeld_ = raw.backHeld || raw.backPressed;
  if (!backHeld_) backUsed_ = false;
  quit_ = raw.quitRequested;

  touches_.clear();
  for (const RawTouch& t : raw.touches) {
    if (!multiTouchEnabled && !touches_.empty()) break;
    touches_.push_back({t.fingerId, toPhase(t.phase), toScreen(t.position)});
  }
  if (raw.touches.empty() && (device_.held || device_.up)) {
    TouchPhase phase = device_.down ? TouchPhase::Began
                       : device_.up ? TouchPhase::Ended
                       : (device_.position == previous ? TouchPhase::Stationary : TouchPhase::Moved);
    touches_.push_back({0, phase, device_.position});
  }
}

void Input::setCaptured(bool captured) {
  // A press that began this frame is left out, because the game has not seen it yet.
  if (captured && !captured_ && ((device_.held && !device_.down) || device_.up)) releasedByCapture_ = true;
  captured_ = captured;
}

}  // namespace eng
