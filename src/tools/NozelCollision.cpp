/*
 * Passes spray contacts to the shared wash helper: it filters the contact, finds the played
 * level's content and hands over one step of fading, scaled by Speed.
 */
#include "tools/NozelCollision.h"

#include "tools/spray_wash.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom {

void NozelCollision::onContactStay(eng::BoxCollider2D& other) {
  if (!tools::sprayTouchesWater(*this, other)) return;
  const int level = tools::playedLevel(engine());
  if (!tool_levels::nozzleWashes(level)) return;
  if (LevelContent* controller = levelContent(engine(), level))
    tools::washAndFill(*controller, other, tools::sprayStep(*this, Speed));
}

}  // namespace loom
