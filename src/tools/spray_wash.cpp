/*
 * Turns spray contacts into progress of the stage: alpha leaves the touched sprite, the same
 * amount enters the water layer, and the end of the stage is tested last, so the callback that
 * reaches the limit also ends it.
 */
#include "tools/spray_wash.h"

#include "tools/tool_kinds.h"
#include "tools/tool_support.h"

namespace loom::tools {

namespace {
constexpr float kRateFactor = 0.1f;
}

bool sprayTouchesWater(const eng::Component& carrier, const eng::BoxCollider2D& touched) {
  const ToolKind& gun = tool_kinds::kSprayGun;
  return isKind(carrier.object(), gun) && touched.object().tag == gun.surface;
}

float sprayStep(const eng::Component& carrier, int speed) {
  // At speed 5 and a 0.02 s frame: 0.02 x 5 x 0.1 = 0.01.
  return carrier.engine().clock.deltaTime() * static_cast<float>(speed) * kRateFactor;
}

void finishSprayIfDone(LevelContent& controller) {
  eng::SceneObject* water = controller.WaterLayer.get();
  if (!water || spriteAlpha(*water) < kWaterLayerDone) return;
  water->setActive(false);
  if (eng::SceneObject* wet = controller.MaskingWater.get()) wet->setActive(true);
  endStage(controller.engine(), controller.levelNumber(), Operation::SaprayOut);
}

void washAndFill(LevelContent& controller, eng::BoxCollider2D& touched, float d) {
  fadeBy(touched.object(), -d);
  if (eng::SceneObject* water = controller.WaterLayer.get()) fadeBy(*water, d);
  finishSprayIfDone(controller);
}

}  // namespace loom::tools
