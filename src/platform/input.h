#pragma once
// Input as the game reads it: the primary pointer, the touch list and the back key.
// Screen points here are in pixels with the origin at the bottom left, y up.
#include <vector>

#include "platform/backend/backend.h"
#include "platform/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

// The primary pointer as one frame sees it.
struct PointerState {
  Vec2 position;
  bool down = false;  // went down this frame
  bool held = false;  // held, also on the frame it went down
  bool up = false;    // released this frame
};

class Input {
 public:
  // While input is captured (a UI layer that takes all input is up), the game sees a released
  // pointer, no touches and no back key; only that layer reads the device, through device().
  // A pointer held when the capture begins is reported released once, so drags end.
  Vec2 pointerPosition() const { return device_.position; }
  bool pointerDown() const { return device_.down && !captured_; }
  bool pointerHeld() const { return device_.held && !captured_; }
  bool pointerUp() const { return captured_ ? releasedByCapture_ : device_.up; }
  const std::vector<Touch>& touches() const { return captured_ ? noTouches_ : touches_; }
  int touchCount() const { return static_cast<int>(touches().size()); }
  bool backPressed() const { return back_ && !captured_ && !backUsed_; }  // went down this frame
  bool backHeld() const { return backHeld_ && !captured_ && !backUsed_; }  // is down, also on the frame it went down
  // The back key's press has done its work: until the key is released nothing more sees it.
  void useBack() { backUsed_ = true; }
  const PointerState& device() const { return device_; }
  bool captured() const { return captured_; }
  // Engine use, after sample(): whether a layer takes all input this frame.
  void setCaptured(bool captured);
  bool quitRequested() const { return quit_; }
  bool multiTouchEnabled = true;

  // Engine use: take this frame's raw device input. When the device reports no touches,
  // the primary pointer stands in as finger 0.
  void sample(const RawInput& raw);

  static Vec2 toScreen(Vec2 topLeftPixels) { return {topLeftPixels.x, kScreenHeight - topLeftPixels.y}; }

 private:
  PointerState device_;
  bool back_ = false, backHeld_ = false, backUsed_ = false, quit_ = false;
  bool captured_ = false, releasedByCapture_ = false;
  std::vector<Touch> touches_;
  const std::vector<Touch> noTouches_{};
};

}  // namespace eng
