#pragma once
// What the spray-gun handlers share: the guard, the rate of a contact, and the end of the
// spray stage once the water layer is opaque enough.
namespace eng {
class BoxCollider2D;
class Component;
}

namespace loom {
class LevelContent;
}

namespace loom::tools {

constexpr float kWaterLayerDone = 0.9f;

// The carrier is the gun (named "Nozzle") and the touched object is tagged "water".
bool sprayTouchesWater(const eng::Component& carrier, const eng::BoxCollider2D& touched);
// Alpha change of one contact callback: frame time x speed x 0.1.
float sprayStep(const eng::Component& carrier, int speed);
// When the controller's water layer has reached 0.9: the wet layer takes its place and the
// spray stage ends.
void finishSprayIfDone(LevelContent& controller);
// The washing shared by the nozzle handlers: the touched object fades by `d`, the water
// layer fills by `d`, and the stage ends at 0.9.
void washAndFill(LevelContent& controller, eng::BoxCollider2D& touched, float d);

}  // namespace loom::tools
