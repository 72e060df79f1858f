#pragma once
// Turns SDL mouse and touch events into the engine's raw input: the mouse is the primary pointer
// and, while its button is held, also a touch; real touches fill the touch list and, when present,
// the first of them is the primary pointer. Points arrive in window units (the mouse) or shares of
// the window (touches) and leave in logical screen pixels through the window's screen mapping.
#include <SDL.h>

#include <limits>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/letterbox.h"
#include "platform/touch_book.h"

namespace eng {

class PointerTracker {
 public:
  // Drops the touches that ended last frame and marks the rest stationary.
  void beginFrame(const ScreenMapping& window);
  // The window took a new size: the events after it land through its new mapping.
  void remap(const ScreenMapping& window) { window_ = window; }
  // False when the event must wait for the next frame: a press released in the frame it began,
  // so that the engine sees the press for one frame and the release in the next.
  bool accepts(const SDL_Event& event) const;
  // Applies a mouse or touch event; ignores anything else.
  void handle(const SDL_Event& event);
  void fill(RawInput& out) const;

 private:
  // The mouse's touch among the fingers' (SDL's finger ids are its own numbers).
  static constexpr TouchBook::Key kMouse = std::numeric_limits<TouchBook::Key>::min();

  ScreenMapping window_;
  Vec2 mouse_;
  TouchBook touches_;
};

}  // namespace eng
