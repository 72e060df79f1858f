#include "tools/bin_hint.h"

#include <algorithm>
#include <limits>

#include "tools/DragObjects.h"
#include "tools/tool_kinds.h"
#include "tools/tool_support.h"

namespace loom {

namespace {
// One pass: the hand fades in on the piece, carries it to the bin, fades out there and waits.
constexpr float kFadeIn = 0.25f, kCarry = 1.0f, kFadeOut = 0.3f, kPause = 0.35f;
constexpr float kPass = kFadeIn + kCarry + kFadeOut + kPause;
constexpr float kGhostOpacity = 0.55f;

float easeInOut(float t) { return t * t * (3 - 2 * t); }
}  // namespace

void BinHint::onUpdate() {
  const LevelContent* controller = tools::playedContent(engine());
  eng::SceneObject* target = bin.get();
  if (!target || (controller && !controller->FillDustbin.empty())) {
    object().setActive(false);  // the first piece is in: the hint has done its work
    return;
  }
  const eng::Vec3 binAt = target->position();
  // The bin stands on the screen and has stopped sliding.
  const eng::Camera* camera = engine().mainCamera();
  const eng::Vec3 onScreen = camera ? camera->worldToScreen(binAt) : eng::Vec3{-1, -1, 0};
  const bool binResting = binAt.x == binWas_.x && binAt.y == binWas_.y && onScreen.x >= 0 &&
                          onScreen.x <= eng::kScreenWidth && onScreen.y >= 0 && onScreen.y <= eng::kScreenHeight;
  binWas_ = binAt;
  // The piece nearest the bin that can still be dragged; none held.
  const eng::SceneObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  bool held = false;
  for (eng::SceneObject* piece : engine().findAllWithTag(tool_kinds::kBrokenPiece.tag)) {
    const DragObjects* drag = piece->get<DragObjects>();
    if (!drag) continue;
    held = held || drag->DownBool;
    const float d = (piece->position() - binAt).xy().length();
    if (d < nearestDistance) nearest = piece, nearestDistance = d;
  }
  if (!binResting || held || !nearest) {
    at_ = 0;
    show(0);
    return;
  }
  if (at_ == 0) carry(*nearest);
  at_ += engine().clock.deltaTime();
  const float carried = std::clamp((at_ - kFadeIn) / kCarry, 0.0f, 1.0f);
  const eng::Vec3 hand = eng::lerp(from_, binAt, easeInOut(carried));
  object().setPosition({hand.x, hand.y, object().position().z});
  if (at_ < kFadeIn) show(at_ / kFadeIn);
  else if (at_ < kFadeIn + kCarry) show(1);
  else show(std::max(0.0f, 1 - (at_ - kFadeIn - kCarry) / kFadeOut));
  if (at_ >= kPass) at_ = 0;
}

void BinHint::carry(const eng::SceneObject& piece) {
  from_ = piece.position();
  eng::SceneObject* copy = ghost.get();
  const auto* look = piece.get<eng::SpriteRenderer>();
  if (!copy || !look) return;
  if (auto* ghostLook = copy->get<eng::SpriteRenderer>()) ghostLook->sprite = look->sprite;
  copy->localEuler = piece.localEuler;
  copy->localScale = piece.lossyScale();
}

void BinHint::show(float alpha) {
  if (auto* hand = object().get<eng::SpriteRenderer>()) hand->color.a = alpha;
  if (eng::SceneObject* copy = ghost.get())
    if (auto* ghostLook = copy->get<eng::SpriteRenderer>()) ghostLook->color.a = alpha * kGhostOpacity;
}

}  // namespace loom
