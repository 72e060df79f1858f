#pragma once
// A cleaned carpet before and after, over the collection: the dirty carpet on the left of a
// handle, the clean one on its right; dragging the handle across wipes from one to the other.
// The pictures are drawn when the view opens and let go when it closes.
#include "core/cleaned_carpets.h"
#include "platform/engine.h"

namespace loom {

class BeforeAfterView : public eng::Component {
 public:
  // The largest size of the view's pictures.
  static constexpr int kMaxWidth = 760, kMaxHeight = 1040;
  eng::Ref<eng::Image> dirty, clean;
  eng::Ref<eng::SceneObject> handle;
  eng::Ref<eng::Text> title;

  const CleanedCarpet& shown() const { return shown_; }
  // Where the handle is: the share of the width, from the left, still dirty.
  float handleAt() const { return handleAt_; }
  void open(const CleanedCarpet& carpet);
  void close();
  void onUpdate() override;

 private:
  void moveHandle(float share);
  CleanedCarpet shown_;
  float handleAt_ = 0.5f;
  bool dragging_ = false;
};

}  // namespace loom
