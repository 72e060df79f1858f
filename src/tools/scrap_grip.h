#pragma once
// The scrap picker's hold on what it touches: a piece of waste it touches lifts into its jaws
// and rides there while the picker's handler fades it, so that one touch clears a piece instead
// of a careful hover. Each lift plays the pickup sound and a puff where the piece lay; a piece
// faded to nothing is put away. While it holds a piece the picker shows its gripping look.
#include <vector>

#include "platform/audio/clip.h"
#include "platform/engine.h"

namespace loom {

class ScrapGrip : public eng::Component {
 public:
  eng::ClipPtr pickupSound;
  // Dust puffed up where a piece is lifted; it lies outside the picker, which vanishes at once
  // when its stage ends, so the last puff plays out.
  eng::Ref<eng::ParticleSystem> puff;
  eng::SpritePtr openLook, grippingLook;

  void onContactBegin(eng::BoxCollider2D& other) override;
  void onUpdate() override;

 private:
  void lift(eng::SceneObject& piece);
  void showGrip(bool gripping);

  std::vector<eng::Ref<eng::SceneObject>> held_;
};

}  // namespace loom
