#include "tools/WaterSaprayCollision.h"

#include <vector>

#include "tools/spray_wash.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

namespace {

using Stain = LevelController::ObjectRef LevelController::*;

// Where the water layer's new alpha starts from.
enum class FillFrom { TouchedObject, WaterLayer };

struct SprayRule {
  std::vector<int> levels;
  std::vector<Stain> stains;  // faded in this order
  FillFrom fillFrom;
};

const SprayRule kSprayRules[] = {
    {{1, 12, 13, 15, 16, 18, 19, 20, 21, 22, 23, 24}, {&LevelController::Ketchup}, FillFrom::TouchedObject},
    {{4, 6, 10},
     {&LevelController::FeetDirt, &LevelController::SmallPapers, &LevelController::SOAP},
     FillFrom::WaterLayer},
    {{5}, {&LevelController::SOAP}, FillFrom::WaterLayer},
};

const SprayRule* ruleFor(int level) {
  for (const SprayRule& rule : kSprayRules)
    if (tool_levels::listed(rule.levels, level)) return &rule;
  return nullptr;
}

}  // namespace

void WaterSaprayCollision::onContactStay(eng::BoxCollider2D& other) {
  if (!tools::sprayTouchesWater(*this, other)) return;
  const SprayRule* rule = ruleFor(tools::playedLevel());
  if (!rule) return;
  LevelController* controller = tools::playedController();
  if (!controller) return;

  const float d = tools::sprayStep(*this, Speed);
  for (Stain stain : rule->stains)
    if (eng::SceneObject* sprite = (controller->*stain).get()) tools::fadeBy(*sprite, -d);
  if (eng::SceneObject* water = controller->WaterLayer.get()) {
    const float base = rule->fillFrom == FillFrom::TouchedObject ? tools::spriteAlpha(other.object())
                                                                 : tools::spriteAlpha(*water);
    tools::setWhiteAlpha(*water, base + d);
  }
  tools::finishSprayIfDone(*controller);
}

}  // namespace loom
