#pragma once
// The dustbin's first-use hint, as the other tools have their ring: a hand that takes the broken
// piece nearest the bin and carries it onto the bin, over and over, until the first piece is in.
// It waits until the bin has come to rest and keeps out of the way while a piece is held. The
// hand is the sprite of the component's object, its fingertip at the object's point; under it
// `ghost` shows a faint copy of the piece it carries.
#include "platform/engine.h"

namespace loom {

class BinHint : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> bin;
  eng::Ref<eng::SceneObject> ghost;

  void onUpdate() override;

 private:
  void carry(const eng::SceneObject& piece);
  void show(float alpha);

  float at_ = 0;  // seconds into the current pass
  eng::Vec3 from_;
  eng::Vec3 binWas_;
};

}  // namespace loom
