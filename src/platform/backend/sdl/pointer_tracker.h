#pragma once
// Turns SDL mouse and touch events into the engine's raw input: the mouse is the primary pointer
// and, while its button is held, also a touch; real touches fill the touch list and, when present,
// the first of them is the primary pointer. Points arrive in window coordinates and leave in
// logical screen pixels through the letterbox.
#include <SDL.h>

#include <map>
#include <optional>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/letterbox.h"

namespace eng {

class PointerTracker {
 public:
  // Drops the touches that ended last frame and marks the rest stationary.
  void beginFrame(const Letterbox& window);
  // False when the event must wait for the next frame: a press released in the frame it began,
  // so that the engine sees the press for one frame and the release in the next.
  bool accepts(const SDL_Event& event) const;
  // Applies a mouse or touch event; ignores anything else.
  void handle(const SDL_Event& event, Vec2 windowSize);
  void fill(RawInput& out) const;

 private:
  struct Touch {
    int id = 0;
    Vec2 position;
    RawTouch::Phase phase = RawTouch::Phase::Began;
    std::uint64_t order = 0;  // when it began, to find the first touch
  };
  int freeId() const;
  static void move(Touch& touch, Vec2 position);

  Letterbox window_;
  Vec2 mouse_;
  std::optional<Touch> mouseTouch_;
  std::map<SDL_FingerID, Touch> fingers_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace eng
