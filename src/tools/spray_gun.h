#pragma once
// The spray gun's spraying look, shared by its drag behaviour and its motion sound: on the
// levels that tilt the gun it turns to 45 degrees and swaps its resting look (child 3) for its
// spraying look (child 4); on every level the controller's water jet runs.
namespace eng {
class SceneObject;
}

namespace loom::tools {

constexpr int kGunRestingChild = 3;
constexpr int kGunSprayingChild = 4;
constexpr float kGunTiltDegrees = 45;

void sprayJetOn(eng::SceneObject& gun);
void sprayJetOff(eng::SceneObject& gun);

}  // namespace loom::tools
