/*
 * Tracks touches by device key and turns presses, moves and releases into one phase per touch and
 * frame. beginFrame() has to come before the frame's events, because it clears out ended touches
 * and resets the phases that fill() then reports.
 */
#include "platform/touch_book.h"

#include <algorithm>

namespace eng {

namespace {

bool isLive(RawTouch::Phase phase) { return phase != RawTouch::Phase::Ended && phase != RawTouch::Phase::Canceled; }

}  // namespace

void TouchBook::beginFrame() {
  // Erasing comes first: the loop below would otherwise turn ended touches stationary and so live
  // again.
  std::erase_if(touches_, [](const auto& item) { return !isLive(item.second.phase); });
  for (auto& [key, touch] : touches_) touch.phase = RawTouch::Phase::Stationary;
}

bool TouchBook::live(Key key) const {
  const auto it = touches_.find(key);
  return it != touches_.end() && isLive(it->second.phase);
}

bool TouchBook::beganThisFrame(Key key) const {
  const auto it = touches_.find(key);
  return it != touches_.end() && it->second.phase == RawTouch::Phase::Began;
}

// An ended touch keeps its id until beginFrame() drops it. With ids 0 and 2 in use, the result is
// 1.
int TouchBook::freeId() const {
  for (int id = 0;; ++id) {
    if (std::none_of(touches_.begin(), touches_.end(), [id](const auto& t) { return t.second.id == id; })) return id;
  }
}

void TouchBook::press(Key key, Vec2 at, bool finger) {
  // A key whose touch ended this frame still has its entry, so a new press counts only after the
  // next beginFrame().
  if (touches_.count(key) == 0) touches_.emplace(key, Touch{freeId(), at, RawTouch::Phase::Began, nextOrder_++, finger});
}

void TouchBook::move(Key key, Vec2 at) {
  const auto it = touches_.find(key);
  if (it == touches_.end() || !isLive(it->second.phase) || at == it->second.position) return;
  it->second.position = at;
  // A touch that began this frame stays Began when it moves, so its start is still reported.
  if (it->second.phase == RawTouch::Phase::Stationary) it->second.phase = RawTouch::Phase::Moved;
}

void TouchBook::release(Key key, Vec2 at) {
  const auto it = touches_.find(key);
  if (it == touches_.end()) return;
  it->second.position = at;
  it->second.phase = RawTouch::Phase::Ended;
}

void TouchBook::fill(std::vector<RawTouch>& out) const {
  std::vector<const Touch*> sorted;
  for (const auto& [key, touch] : touches_) sorted.push_back(&touch);
  std::sort(sorted.begin(), sorted.end(), [](const Touch* a, const Touch* b) { return a->id < b->id; });
  out.clear();
  for (const Touch* t : sorted) out.push_back(RawTouch{t->id, t->phase, t->position});
}

bool TouchBook::firstFinger(Vec2& at, bool& held) const {
  const Touch* first = nullptr;
  for (const auto& [key, touch] : touches_) {
    // Compares order because ids are reused: if finger 0 lifts and a new one takes id 0 later,
    // finger 1 is still the earlier.
    if (touch.finger && (!first || touch.order < first->order)) first = &touch;
  }
  if (!first) return false;
  at = first->position;
  held = isLive(first->phase);
  return true;
}

}  // namespace eng
