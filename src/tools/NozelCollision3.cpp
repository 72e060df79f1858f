/*
 * Feeds spray contacts to the shared wash helper with content looked up by a fixed level number,
 * and does nothing when that content is absent.
 */
#include "tools/NozelCollision3.h"

#include "tools/spray_wash.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

void NozelCollision3::onContactStay(eng::BoxCollider2D& other) {
  if (!tools::sprayTouchesWater(*this, other)) return;
  if (LevelContent* controller = levelContent(engine(), tool_levels::nozzleWashOwnLevel()))
    tools::washAndFill(*controller, other, tools::sprayStep(*this, Speed));
}

}  // namespace loom
