#pragma once
// The touches of a touch screen from one frame to the next, as the engine's raw input gives them:
// each touch has the smallest free id while it lasts, begins, moves or stays, ends, and is gone
// the frame after it ended; the primary pointer is the finger that went down first. The
// window's pointer tracking and scripted input both keep their touches here, so that scripted
// fingers reach the game as a real screen's do.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/backend/backend.h"

namespace eng {

class TouchBook {
 public:
  using Key = std::int64_t;  // the device's own name for a finger, or for the mouse

  // Drops the touches that ended last frame and marks the rest stationary.
  void beginFrame();
  // A touch that began, moved or stays (not one that ended this frame).
  bool live(Key key) const;
  // Whether the touch began this frame: its release must wait for the next one.
  bool beganThisFrame(Key key) const;
  // Starts a touch (nothing if `key` already has one). A touch that is not a finger (the mouse)
  // never serves as the primary pointer.
  void press(Key key, Vec2 at, bool finger = true);
  void move(Key key, Vec2 at);
  void release(Key key, Vec2 at);
  // The touches by id.
  void fill(std::vector<RawTouch>& out) const;
  // The finger that went down first, with whether it is still down; false when there is none.
  bool firstFinger(Vec2& at, bool& held) const;

 private:
  struct Touch {
    int id = 0;
    Vec2 position;
    RawTouch::Phase phase = RawTouch::Phase::Began;
    std::uint64_t order = 0;  // when it began
    bool finger = true;
  };
  int freeId() const;
  std::map<Key, Touch> touches_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace eng
