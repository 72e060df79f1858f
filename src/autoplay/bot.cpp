/*
 * Turns the state of the scene into one pointer state per frame through a small state machine.
 * When idle, feed() looks in order for an advert, the connection notice, a tool and the next
 * button, and starts a click or a drag. A click takes two frames, press and release; a drag lasts
 * until the tool changes, a notice appears or the grip is lost. While dragging, nextTarget() picks
 * a destination and drag() moves the pointer towards it at limited speed. The helpers write
 * through the pointer that feed() stores, so they must run inside it.
 */
#include "autoplay/bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "autoplay/adverts.h"
#include "tools/DragObjects.h"
#include "tools/tool_kinds.h"

namespace loom::autoplay {

namespace {

// Waste the scrap picker has faded this far is done with, though it keeps its collider.
constexpr float kFadedWaste = 0.1f;
constexpr const char* kNextButton = "NextBtn";
constexpr float kEdgeMargin = 0.35f;
constexpr double kFallbackFrameTime = 1.0 / 60.0;
// A held tool that stays this far from where the pointer puts it for this many frames was not
// picked up (the press was blocked or missed it).
constexpr float kLostGripDistance = 0.75f;
constexpr int kLostGripFrames = 20;

struct Bounds {
  // The inverted start values make the first point set both corners, and empty() holds until then.
  eng::Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  eng::Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  bool empty() const { return lo.x > hi.x; }
  void add(eng::Vec2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
};

bool enabledCollider(const eng::SceneObject& o) {
  const auto* box = o.get<eng::BoxCollider2D>();
  return box && box->enabled();
}

// Waste still to pick up: touchable and not yet faded away.
bool wasteLeft(const eng::SceneObject& waste) {
  const auto* sprite = waste.get<eng::SpriteRenderer>();
  // A piece without a sprite cannot fade, so its collider and active state decide alone.
  return enabledCollider(waste) && waste.activeInHierarchy() && (!sprite || sprite->color.a > kFadedWaste);
}

// The centre of the tool's collider: the part that touches waste.
eng::Vec2 workingPoint(const eng::SceneObject& tool) {
  if (const auto* box = tool.get<eng::BoxCollider2D>()) {
    eng::Vec2 c[4];
    box->corners(c);
    // The midpoint of two opposite corners is the centre even when the box is rotated.
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
  }
  return tool.position().xy();
}

float distance(eng::Vec2 a, eng::Vec2 b) { return (a - b).length(); }

}  // namespace

Bot::Bot(eng::Engine& engine) : engine_(engine) {}

eng::SceneObject* Bot::draggableTool() const {
  // The current instance is preferred; failing that, the first tool found whose mainCheck is not
  // set is taken.
  if (DragObjects* current = DragObjects::instance(engine_).get(); current && current->isActiveAndEnabled() && !current->mainCheck)
    return &current->object();
  for (DragObjects* drag : engine_.findComponents<DragObjects>())
    if (!drag->mainCheck) return &drag->object();
  return nullptr;
}

eng::SceneObject* Bot::nextButton() const {
  eng::SceneObject* next = engine_.find(kNextButton);
  if (!next) return nullptr;
  auto* button = next->getInChildren<eng::Button>();
  if (!button || !button->interactable || !button->isActiveAndEnabled()) return nullptr;
  return &button->object();
}

void Bot::beginClick(eng::SceneObject& button) {
  const eng::Rect r = button.get<eng::UiElement>()->screenRect();
  // The rectangle is measured from the bottom of the screen and the pointer from the top, hence
  // the flip. On a screen 1000 high, a button at y 100 with height 50 is pressed at 875.
  clickAt_ = {r.x + r.w / 2, eng::kScreenHeight - (r.y + r.h / 2)};
  raw_->pointerAvailable = true;
  raw_->pointer = clickAt_;
  raw_->pointerHeld = true;
  phase_ = Phase::Clicking;
}

void Bot::pointAt(eng::Vec2 world, bool held) {
  // Remembered even without a camera, so a later frame carries on from this point.
  pointer_ = world;
  raw_->pointerHeld = held;
  const eng::Camera* camera = engine_.mainCamera();
  if (!camera) return;
  const eng::Vec3 screen = camera->worldToScreen({world.x, world.y, 0});
  raw_->pointerAvailable = true;
  raw_->pointer = {screen.x, eng::kScreenHeight - screen.y};
}

void Bot::feed(eng::RawInput& raw) {
  raw_ = &raw;
  eng::SceneObject* tool = draggableTool();
  switch (phase_) {
    case Phase::Dragging:
      // The grip test comes last, so its counter advances only on frames when the drag would
      // otherwise go on.
      if (tool && tool == tool_.get() && !connectionNoticeOk(engine_) && !lostGrip(*tool)) {
        drag(*tool);
        return;
      }
      pointAt(pointer_, false);  // the stage is over, a notice came up, or the press missed: let go
      phase_ = Phase::Idle;
      return;
    case Phase::Clicking:
      raw_->pointerAvailable = true;
      raw_->pointer = clickAt_;  // released where it was pressed, so the click lands
      raw_->pointerHeld = false;
      phase_ = Phase::Idle;
      return;
    case Phase::Idle:
      break;
  }
  if (advertShowing(engine_)) {
    // A button already pressed is not pressed again while it stays on screen; the pointer just
    // rests until the advert goes.
    if (eng::SceneObject* close = advertToClose(engine_); close && close != clicked_.get()) {
      beginClick(*close);
      clicked_ = close->ref();
    } else {
      raw_->pointerHeld = false;
    }
    return;
  }
  // The notice is answered each time it comes back: a failing network puts it up again and again.
  if (eng::SceneObject* ok = connectionNoticeOk(engine_)) {
    beginClick(*ok);
    return;
  }
  if (tool) {
    startDrag(*tool);
    return;
  }
  eng::SceneObject* next = nextButton();
  if (next && next != clicked_.get()) {
    beginClick(*next);
    clicked_ = next->ref();
    return;
  }
  raw_->pointerHeld = false;
}

bool Bot::lostGrip(const eng::SceneObject& tool) {
  // Pointer minus grip is where the tool should be: with the pointer at (5, 3) and a grip of (1,
  // 0), that is (4, 3). One frame back in place resets the count, and the 21st frame in a row off
  // it ends the drag.
  const bool off = distance(tool.position().xy(), pointer_ - grip_) > kLostGripDistance;
  lostFrames_ = off ? lostFrames_ + 1 : 0;
  return lostFrames_ > kLostGripFrames;
}

void Bot::startDrag(eng::SceneObject& tool) {
  tool_ = tool.ref();
  const eng::Vec2 press = workingPoint(tool);
  // Kept for the whole drag, so that the tool does not jump to centre itself on the pointer.
  grip_ = press - tool.position().xy();
  sweep_.clear();
  sweepAt_ = 0;
  sweepsDone_ = 0;
  lostFrames_ = 0;
  pointAt(press, true);
  phase_ = Phase::Dragging;
}

// The result is a place for the tool's own position, to which drag() adds the grip. For the bin
// and the waste, the offset of the collider's centre is taken off first, so that the centre is
// what lands on the target.
std::optional<eng::Vec2> Bot::nextTarget(const eng::SceneObject& tool) {
  const ToolKind* kind = toolKindOf(tool);
  const BotPath path = kind ? kind->bot : BotPath::Sweep;
  const char* surface = kind ? kind->surface : "";
  const eng::Vec2 work = workingPoint(tool);
  if (path == BotPath::IntoBin) {
    const eng::SceneObject* bin = engine_.find(tool_kinds::kDustbin.name);
    if (!bin) return std::nullopt;
    return workingPoint(*bin) - (work - tool.position().xy());
  }
  // Nearest piece first; a collected piece loses its collider.
  if (path == BotPath::PickEach) {
    const eng::SceneObject* nearest = nullptr;
    for (eng::SceneObject* waste : engine_.findAllWithTag(surface))
      if (wasteLeft(*waste) &&
          (!nearest || distance(waste->position().xy(), work) < distance(nearest->position().xy(), work)))
        nearest = waste;
    // With no piece left the code falls through to the sweep, so the tool keeps moving until the
    // stage ends.
    if (nearest) return nearest->position().xy() - (work - tool.position().xy());
  }

  // A finished sweep is planned anew from where the tool is now, so passes repeat for as long as
  // the drag lasts.
  if (sweepAt_ >= sweep_.size()) planSweep(tool.position().xy(), surface);
  if (sweep_.empty()) return std::nullopt;
  return sweep_[sweepAt_];
}

void Bot::planSweep(eng::Vec2 from, const char* surface) {
  Bounds bounds;
  for (eng::MeshCollider* mesh : engine_.findComponents<eng::MeshCollider>()) {
    if (!mesh->mesh) continue;
    const eng::Affine m = mesh->object().localToWorld();
    // Vertices are taken to world space first, so moved, turned or scaled layers are measured
    // where they stand.
    for (const eng::Vec3& v : mesh->mesh->vertices) bounds.add(m.apply(v).xy());
  }
  if (*surface)
    for (eng::SceneObject* touched : engine_.findAllWithTag(surface)) {
      auto* box = touched->get<eng::BoxCollider2D>();
      if (!box || !box->enabled()) continue;
      eng::Vec2 c[4];
      box->corners(c);
      for (const eng::Vec2& p : c) bounds.add(p);
    }
  sweep_.clear();
  sweepAt_ = 0;
  if (bounds.empty()) return;
  // Rows starting from the edge nearest the tool, alternating direction; every other pass
  // shifts by half a row.
  const float left = bounds.lo.x + kEdgeMargin, right = bounds.hi.x - kEdgeMargin;
  const float top = bounds.hi.y - kEdgeMargin, bottom = bounds.lo.y + kEdgeMargin;
  // With rows 1.15 apart, odd passes start 0.575 further in and run between the rows of the even
  // ones.
  const float shift = static_cast<float>(sweepsDone_ % 2) * rowSpacing * 0.5f;
  const bool upwards = from.y < (top + bottom) * 0.5f;
  bool leftToRight = from.x < (left + right) * 0.5f;
  // A height of 4 gives 3.48 spacings, so 4 rows at 0, 1.15, 2.3 and 3.45; the shifted pass gets
  // 3, at 0.575, 1.725 and 2.875.
  const int rows = static_cast<int>((top - bottom - shift) / rowSpacing) + 1;
  for (int i = 0; i < rows; ++i) {
    const float y = upwards ? bottom + shift + rowSpacing * static_cast<float>(i) : top - shift - rowSpacing * static_cast<float>(i);
    // Each row is two points, its start and its end; flipping the direction makes the next row
    // begin on the side where this one stopped.
    sweep_.push_back({leftToRight ? left : right, y});
    sweep_.push_back({leftToRight ? right : left, y});
    leftToRight = !leftToRight;
  }
  ++sweepsDone_;
}

void Bot::drag(eng::SceneObject& tool) {
  const std::optional<eng::Vec2> target = nextTarget(tool);
  if (!target) {
    // Having nowhere to go is no reason to let go: the pointer stays pressed where it is.
    pointAt(pointer_, true);
    return;
  }
  const eng::Vec2 wanted = *target + grip_;
  // Unscaled time keeps the hand moving when game time is slowed or stopped. A zero delta counts
  // as a sixtieth of a second, a step of about 0.18 units at the default speed.
  const double dt = engine_.clock.unscaledDeltaTime() > 0 ? engine_.clock.unscaledDeltaTime() : kFallbackFrameTime;
  const float stepLength = dragSpeed * static_cast<float>(dt);
  const eng::Vec2 way = wanted - pointer_;
  const float left = way.length();
  if (left <= stepLength) {
    pointAt(wanted, true);
    // Pieces and the bin are reached through this branch too, so the sweep advances only when the
    // target really was its current point.
    if (sweepAt_ < sweep_.size() && distance(*target, sweep_[sweepAt_]) < 1e-4f) ++sweepAt_;
    return;
  }
  // Here the remaining distance exceeds the step, so the division is never by zero. With (3, 4) to
  // go and a step of 0.5, the pointer moves by (0.3, 0.4).
  pointAt(pointer_ + way * (stepLength / left), true);
}

}  // namespace loom::autoplay
