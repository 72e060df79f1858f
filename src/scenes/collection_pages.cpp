/*
 * Shows the list of carpets through a fixed set of cards, refilled on each turn of the page. The
 * arrows and swipes both go through `NextPage` and `PreviousPage` to `showPage`, which also sets
 * the arrows, the page number and the empty note. `onUpdate` measures how far the pointer travels,
 * and `openCard` reads that to tell a tap from a swipe. `carpets` and `cards` must be filled
 * before `onStart`, which shows the first page.
 */
#include "scenes/collection_pages.h"

#include <algorithm>
#include <cmath>

#include "frontend/menu_actions.h"
#include "scenes/carpet_pictures.h"
#include "scenes/scene_kit.h"

namespace loom {

int CollectionPages::pageCount() const {
  // Rounds up: 13 carpets give 18 / 6 = 3 pages. An empty list still counts as one page, which
  // keeps the clamp in `showPage` valid.
  return std::max(1, (static_cast<int>(carpets.size()) + kPerPage - 1) / kPerPage);
}

void CollectionPages::onStart() { showPage(0); }

void CollectionPages::showPage(int page) {
  page_ = std::clamp(page, 0, pageCount() - 1);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const std::size_t index = static_cast<std::size_t>(page_ * kPerPage) + i;
    eng::SceneObject* card = cards[i].card.get();
    if (!card) continue;
    eng::Image* picture = cards[i].picture.get();
    if (index >= carpets.size()) {
      // A card with no carpet lets go of its old picture as well as being hidden.
      if (picture) picture->sprite.reset();
      card->setActive(false);
      continue;
    }
    const CleanedCarpet& carpet = carpets[index];
    if (picture) {
      const PictureSize size = carpetPictureSize(carpet, kThumbnailPx, kThumbnailPx);
      picture->sprite = kit::toSprite(std::make_shared<const art::Image>(carpetPicture(carpet, size)));
      picture->size = {static_cast<float>(size.w), static_cast<float>(size.h)};
    }
    if (eng::Text* name = cards[i].name.get()) name->text = carpetName(carpet);
    card->setActive(true);
  }
  if (eng::Text* number = pageNumber.get())
    number->text = carpets.empty() ? "" : std::to_string(page_ + 1) + " / " + std::to_string(pageCount());
  if (previous) previous->setActive(page_ > 0);
  if (next) next->setActive(page_ + 1 < pageCount());
  if (emptyNote) emptyNote->setActive(carpets.empty());
  engine().trace.record("collection", {{"page", page_ + 1}, {"pages", pageCount()}});
}

void CollectionPages::NextPage() {
  // Checked before the click, so a swipe past the last page is silent and redraws nothing.
  if (page_ + 1 >= pageCount()) return;
  menu::clickSound(engine());
  showPage(page_ + 1);
}

void CollectionPages::PreviousPage() {
  if (page_ == 0) return;
  menu::clickSound(engine());
  showPage(page_ - 1);
}

void CollectionPages::openCard(int index) {
  const std::size_t at = static_cast<std::size_t>(page_ * kPerPage + index);
  // `travel_` keeps its value after the release until the next press, so it can still be read
  // here. It holds the farthest distance, so a drag out and back is no tap either.
  if (travel_ >= kSwipeDistance || at >= carpets.size() || !open) return;
  menu::clickSound(engine());
  open(carpets[at]);
}

void CollectionPages::onUpdate() {
  const eng::Input& input = engine().input;
  if (cover && cover->activeInHierarchy()) {
    // Drops a press in progress, so that it cannot turn the page once the cover is gone.
    tracking_ = false;
    return;
  }
  if (input.pointerDown()) {
    tracking_ = true;
    downAt_ = input.pointerPosition();
    travel_ = 0;
  }
  if (!tracking_) return;
  const eng::Vec2 moved = input.pointerPosition() - downAt_;
  travel_ = std::max(travel_, std::hypot(moved.x, moved.y));
  // Goes on once the pointer is no longer held, even if no release was reported.
  if (!input.pointerUp() && input.pointerHeld()) return;
  tracking_ = false;
  // Judged by where the drag ended: (-150, 40) turns to the next page, (-150, 200) does nothing.
  if (std::abs(moved.x) < kSwipeDistance || std::abs(moved.x) < std::abs(moved.y)) return;
  if (moved.x < 0)
    NextPage();
  else
    PreviousPage();
}

}  // namespace loom
