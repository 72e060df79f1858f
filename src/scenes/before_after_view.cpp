/*
 * Compares a carpet's dirty and clean pictures with a handle that the player drags. Opening
 * renders both at one size and puts the handle in the middle; each frame's pointer then becomes a
 * share of the dirty picture's width, which sets both its fill and the handle's place. Closing
 * drops the sprites and ends a drag.
 */
#include "scenes/before_after_view.h"

#include <algorithm>

#include "scenes/carpet_pictures.h"
#include "scenes/scene_kit.h"

namespace loom {

void BeforeAfterView::open(const CleanedCarpet& carpet) {
  shown_ = carpet;
  const PictureSize size = carpetPictureSize(carpet, kMaxWidth, kMaxHeight);
  BeforeAndAfter looks = carpetBeforeAndAfter(carpet, size);
  const eng::Vec2 extent{static_cast<float>(size.w), static_cast<float>(size.h)};
  if (eng::Image* d = dirty.get()) {
    d->sprite = kit::toSprite(std::make_shared<const art::Image>(std::move(looks.dirty)));
    d->size = extent;
    d->fillMethod = eng::Image::Fill::Horizontal;
  }
  if (eng::Image* c = clean.get()) {
    c->sprite = kit::toSprite(std::make_shared<const art::Image>(std::move(looks.clean)));
    c->size = extent;
  }
  if (eng::Text* t = title.get()) t->text = carpetName(carpet);
  object().setActive(true);
  // Comes after the new size is set, because the handle's offset is worked out from it.
  moveHandle(0.5f);
}

void BeforeAfterView::close() {
  if (eng::Image* d = dirty.get()) d->sprite.reset();
  if (eng::Image* c = clean.get()) c->sprite.reset();
  dragging_ = false;
  object().setActive(false);
}

void BeforeAfterView::moveHandle(float share) {
  handleAt_ = std::clamp(share, 0.0f, 1.0f);
  eng::Image* d = dirty.get();
  if (d) d->fillAmount = handleAt_;
  if (eng::SceneObject* h = handle.get(); h && d) {
    // The offset is measured from the picture's centre: share 0.75 of a width of 800 puts the
    // handle 200 to the right. Both positions are local, so the two objects need the same parent
    // space.
    const eng::Vec3 at = d->object().localPosition;
    h->localPosition = {at.x + (handleAt_ - 0.5f) * d->size.x, at.y, 0};
  }
}

void BeforeAfterView::onUpdate() {
  eng::Image* d = dirty.get();
  if (!d) return;
  const eng::Input& input = engine().input;
  const eng::Rect area = d->screenRect();
  const eng::Vec2 at = input.pointerPosition();
  // Only a press that starts on the picture begins a drag; it may then leave the picture, and
  // moveHandle clamps the share.
  if (input.pointerDown()) dragging_ = area.contains(at);
  if (!input.pointerHeld()) dragging_ = false;
  // With the left edge at 140 and a width of 800, a pointer at 340 gives 0.25.
  if (dragging_ && area.w > 0) moveHandle((at.x - area.x) / area.w);
}

}  // namespace loom
