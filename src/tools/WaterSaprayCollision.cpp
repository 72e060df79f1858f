#include "tools/WaterSaprayCollision.h"

#include <vector>

#include "tools/spray_wash.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

namespace {

using Stain = LevelContent::ObjectRef LevelContent::*;

// Where the water layer's new alpha starts from.
enum class FillFrom { TouchedObject, WaterLayer };

struct SprayRule {
  std::vector<Stain> stains;  // faded in this order
  FillFrom fillFrom;
};

const SprayRule kKetchupRule{{&LevelContent::Ketchup}, FillFrom::TouchedObject};
const SprayRule kThreeStainsRule{{&LevelContent::FeetDirt, &LevelContent::SmallPapers, &LevelContent::SOAP},
                                 FillFrom::WaterLayer};
const SprayRule kFoamRule{{&LevelContent::SOAP}, FillFrom::WaterLayer};

// The ketchup chains wash one stain and fill from the touched object; the soap-machine chain
// fades its foam, with the paper scraps and footprints where the level has them.
const SprayRule* ruleFor(int level) {
  const LevelRow* row = levelRow(level);
  if (!row || row->sprayHandler != SprayHandler::WaterSpray) return nullptr;
  if (row->chain != Chain::SoapMachine) return &kKetchupRule;
  return row->washesPapersAndFeet ? &kThreeStainsRule : &kFoamRule;
}

}  // namespace

void WaterSaprayCollision::onContactStay(eng::BoxCollider2D& other) {
  if (!tools::sprayTouchesWater(*this, other)) return;
  const SprayRule* rule = ruleFor(tools::playedLevel(engine()));
  if (!rule) return;
  LevelContent* controller = tools::playedContent(engine());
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
