#include "platform/backend/sdl/pointer_tracker.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

bool isLive(RawTouch::Phase phase) { return phase != RawTouch::Phase::Ended && phase != RawTouch::Phase::Canceled; }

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

void PointerTracker::beginFrame(const Letterbox& window) {
  window_ = window;
  if (mouseTouch_ && !isLive(mouseTouch_->phase)) mouseTouch_.reset();
  std::erase_if(fingers_, [](const auto& item) { return !isLive(item.second.phase); });
  if (mouseTouch_) mouseTouch_->phase = RawTouch::Phase::Stationary;
  for (auto& [finger, touch] : fingers_) touch.phase = RawTouch::Phase::Stationary;
}

bool PointerTracker::accepts(const SDL_Event& event) const {
  if (isSynthetic(event)) return true;
  if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    return !(mouseTouch_ && mouseTouch_->phase == RawTouch::Phase::Began);
  }
  if (event.type == SDL_FINGERUP) {
    auto it = fingers_.find(event.tfinger.fingerId);
    return it == fingers_.end() || it->second.phase != RawTouch::Phase::Began;
  }
  return true;
}

int PointerTracker::freeId() const {
  for (int id = 0;; ++id) {
    const bool taken = (mouseTouch_ && mouseTouch_->id == id) ||
                       std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.id == id; });
    if (!taken) return id;
  }
}

void PointerTracker::move(Touch& touch, Vec2 position) {
  if (position == touch.position) return;
  touch.position = position;
  if (touch.phase == RawTouch::Phase::Stationary) touch.phase = RawTouch::Phase::Moved;
}

void PointerTracker::handle(const SDL_Event& event, Vec2 windowSize) {
  if (isSynthetic(event)) return;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouse_ = window_.toLogical({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      if (mouseTouch_ && isLive(mouseTouch_->phase)) move(*mouseTouch_, mouse_);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = window_.toLogical({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      if (!mouseTouch_) mouseTouch_ = Touch{freeId(), mouse_, RawTouch::Phase::Began, nextOrder_++};
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !mouseTouch_) break;
      mouse_ = window_.toLogical({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      mouseTouch_->position = mouse_;
      mouseTouch_->phase = RawTouch::Phase::Ended;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vec2 at = window_.toLogical({event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y});
      auto it = fingers_.find(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        if (it == fingers_.end()) fingers_.emplace(event.tfinger.fingerId, Touch{freeId(), at, RawTouch::Phase::Began, nextOrder_++});
      } else if (it != fingers_.end()) {
        if (event.type == SDL_FINGERUP) {
          it->second.position = at;
          it->second.phase = RawTouch::Phase::Ended;
        } else {
          move(it->second, at);
        }
      }
      break;
    }
    default: break;
  }
}

void PointerTracker::fill(RawInput& out) const {
  out.pointerAvailable = true;
  std::vector<const Touch*> touches;
  if (mouseTouch_) touches.push_back(&*mouseTouch_);
  for (const auto& [finger, touch] : fingers_) touches.push_back(&touch);
  std::sort(touches.begin(), touches.end(), [](const Touch* a, const Touch* b) { return a->id < b->id; });
  out.touches.clear();
  for (const Touch* t : touches) out.touches.push_back(RawTouch{t->id, t->phase, t->position});

  const Touch* firstFinger = nullptr;
  for (const auto& [finger, touch] : fingers_) {
    if (!firstFinger || touch.order < firstFinger->order) firstFinger = &touch;
  }
  if (firstFinger) {
    out.pointer = firstFinger->position;
    out.pointerHeld = isLive(firstFinger->phase);
  } else {
    out.pointer = mouse_;
    out.pointerHeld = mouseTouch_ && isLive(mouseTouch_->phase);
  }
}

}  // namespace eng
