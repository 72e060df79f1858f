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

class Input {
 public:
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerDown() const { return down_; }   // went down this frame
  bool pointerHeld() const { return held_; }   // held, also on the frame it went down
  bool pointerUp() const { return up_; }       // released this frame
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool backPressed() const { return back_; }      // went down this frame
  bool backHeld() const { return backHeld_; }    // is down, also on the frame it went down
  bool quitRequested() const { return quit_; }
  bool multiTouchEnabled = true;

  // Engine use: take this frame's raw device input. When the device reports no touches,
  // the primary pointer stands in as finger 0.
  void sample(const RawInput& raw);

  static Vec2 toScreen(Vec2 topLeftPixels) { return {topLeftPixels.x, kScreenHeight - topLeftPixels.y}; }

 private:
  Vec2 pointer_;
  bool down_ = false, held_ = false, up_ = false, back_ = false, backHeld_ = false, quit_ = false;
  std::vector<Touch> touches_;
};

}  // namespace eng
