#include "platform/backend/sdl/pointer_tracker.h"

namespace eng {

namespace {

// Touches SDL makes up from the mouse, and mouse events it makes up from touches, would count twice.
bool isSynthetic(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default: return false;
  }
}

}  // namespace

void PointerTracker::beginFrame(const ScreenMapping& window) {
  window_ = window;
  touches_.beginFrame();
}

bool PointerTracker::accepts(const SDL_Event& event) const {
  // Made-up events are let through so that they don't hold up the queue; handle() then drops them.
  if (isSynthetic(event)) return true;
  // A click pressed and released within one frame stops here. The caller leaves the release at the
  // front of its queue, so later events wait behind it and keep their order.
  if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) return !touches_.beganThisFrame(kMouse);
  if (event.type == SDL_FINGERUP) return !touches_.beganThisFrame(event.tfinger.fingerId);
  return true;
}

void PointerTracker::handle(const SDL_Event& event) {
  if (isSynthetic(event)) return;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse_ = window_.fromUnits({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      touches_.move(kMouse, mouse_);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = window_.fromUnits({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      touches_.press(kMouse, mouse_, false);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = window_.fromUnits({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      touches_.release(kMouse, mouse_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Shares of the whole window: the renderer leaves no viewport set between frames (FrameDrawer),
      // so SDL's renderer, which rescales touches to its viewport as they are queued, leaves them be.
      const Vec2 at = window_.fromShares({event.tfinger.x, event.tfinger.y});
      if (event.type == SDL_FINGERDOWN) touches_.press(event.tfinger.fingerId, at);
      else if (event.type == SDL_FINGERUP) touches_.release(event.tfinger.fingerId, at);
      else touches_.move(event.tfinger.fingerId, at);
      break;
    }
    default: break;
  }
}

void PointerTracker::fill(RawInput& out) const {
  out.pointerAvailable = true;
  touches_.fill(out.touches);
  // With no finger to report, the pointer falls back to the last mouse position, held while the
  // left button's touch is live.
  if (!touches_.firstFinger(out.pointer, out.pointerHeld)) {
    out.pointer = mouse_;
    out.pointerHeld = touches_.live(kMouse);
  }
}

}  // namespace eng
