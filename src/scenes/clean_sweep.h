#pragma once
// The clean look of the blower stage, brought in where the air blows, and what is still to dry
// until the stage ends. The object's own sprite is the "clean" surface the blower brightens: its
// opacity is the stage's progress and it is not drawn itself. Its children draw the look:
// `swept` shows the clean picture wherever the air has passed over the carpet while the stage
// moved on, brightening there within a moment; `wet`, the carpet darkened and glossy, lies where
// the air has not dried it yet and goes where it has; `damp`, a lighter sheen of the same over
// the whole carpet, comes in with the blower and fades as the stage moves on, so that a carpet the
// air has passed once still shows that there is drying left; `rest` brings in the whole picture
// evenly over the last part of the stage, taking the last of the wet with it, so that the carpet
// is all clean and dry when the stage ends. A soft `gleam` lies on the patch being blown while the
// air works on the carpet.
#include <cstdint>
#include <vector>

#include "platform/engine.h"

namespace loom {

class CleanSweep : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> blower;
  eng::Vec2 airOffset{0, 0};  // where the air lands, from the blower's position
  float airRadius = 1;        // world units at the carpet's full size
  eng::Ref<eng::SpriteRenderer> damp, wet, swept, rest, gleam;

  // The share of the rest shown at a progress (0 .. 0.99 at the stage's end).
  static float restShown(float progress);
  // The opacity of the damp sheen over the whole carpet at a progress, once it has come in.
  static float dampShown(float progress);
  // The opacity of the wet look where the air has not dried the carpet at all.
  static constexpr float kWetAlpha = 0.8f;

  void onStart() override;
  void onUpdate() override;

 private:
  // Brightens the patch around `world`; returns how much of the carpet lies under its middle (0..1).
  float blowAt(eng::Vec3 world, float amount);
  void showGleam(eng::Vec3 world, float target);

  std::vector<std::uint8_t> dried_;  // per pixel of `swept`: how much the air has brightened it
  float lastProgress_ = 0;
  float shownFor_ = 0;  // seconds since the look came in
};

}  // namespace loom
