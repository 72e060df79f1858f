/*
 * Both entry points read the played level anew and apply two independent conditions: one for the
 * tilt with its child swap, one for the controller's WaterParticle. A level off the roster gets
 * neither, as both conditions need the roster.
 */
#include "tools/spray_gun.h"

#include "tools/SprayGunTilt.h"
#include "tools/tool_levels.h"
#include "tools/tool_support.h"

namespace loom::tools {

namespace {
void tilt(eng::SceneObject& gun, bool spraying) {
  auto* turner = gun.get<SprayGunTilt>();
  // Added on first use; later calls find this component and reuse it.
  if (!turner) turner = &gun.add<SprayGunTilt>();
  turner->turnTo(spraying ? kGunTiltDegrees : 0.0f);
  setChildActive(gun, kGunSprayingChild, spraying);
  setChildActive(gun, kGunRestingChild, !spraying);
}
}  // namespace

void sprayJetOn(eng::SceneObject& gun) {
  const int level = playedLevel(gun.engine());
  if (tool_levels::tiltsSprayGun(level)) tilt(gun, true);
  if (tool_levels::anyLevel(level))
    if (LevelContent* controller = levelContent(gun.engine(), level)) play(controller->WaterParticle);
}

void sprayJetOff(eng::SceneObject& gun) {
  const int level = playedLevel(gun.engine());
  if (tool_levels::tiltsSprayGun(level)) tilt(gun, false);
  if (tool_levels::anyLevel(level))
    if (LevelContent* controller = levelContent(gun.engine(), level)) stop(controller->WaterParticle);
}

}  // namespace loom::tools
