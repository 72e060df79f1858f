#pragma once
// The pages of the collection: every cleaned carpet drawn clean on a card, `kPerPage` to a
// page ("CollectionCard1" … on the page shown), paged by the arrows and by a swipe across the
// screen. Only the page shown has pictures: turning the page draws the next one's and lets the
// last one's go.
#include <functional>
#include <vector>

#include "core/cleaned_carpets.h"
#include "platform/engine.h"

namespace loom {

class CollectionPages : public eng::Component {
 public:
  static constexpr int kPerPage = 6;
  static constexpr int kThumbnailPx = 256;  // the largest side of a card's picture
  // A drag this far across the screen (pixels) turns the page, and is no tap on a card.
  static constexpr float kSwipeDistance = 140;

  std::vector<CleanedCarpet> carpets;
  // Per card: the card, its carpet picture and its name.
  struct Card {
    eng::Ref<eng::SceneObject> card;
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::Text> name;
  };
  std::vector<Card> cards;
  eng::Ref<eng::Text> pageNumber;
  eng::Ref<eng::SceneObject> previous, next, emptyNote;
  std::function<void(const CleanedCarpet&)> open;  // a card tapped
  eng::Ref<eng::SceneObject> cover;                 // while it is shown, swipes are not the pages'


  int page() const { return page_; }
  int pageCount() const;
  void showPage(int page);
  void NextPage();
  void PreviousPage();
  // Card `index` of the page shown was tapped: opens its carpet unless the press was a swipe.
  void openCard(int index);

  void onStart() override;
  void onUpdate() override;

 private:
  int page_ = 0;
  bool tracking_ = false;
  eng::Vec2 downAt_;
  float travel_ = 0;  // the farthest the pointer has gone since it went down
};

}  // namespace loom
