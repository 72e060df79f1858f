#pragma once
// Which of a controller's fields its level needs, and which of those the scene left unset.
#include <string>
#include <vector>

#include <string_view>

#include "level/StageChainController.h"
#include "level/stage_steps.h"

namespace loom {

// Names of the fields that the controller's level uses (the objects its chain's steps name,
// the particles its tools play, the interface) and that are not set, in declaration order.
std::vector<std::string> unsetFields(const StageChainController& controller);
// The controller's scene-object field called `name`, or nullptr for a name it has no such field of.
ObjectField objectField(std::string_view name);

}  // namespace loom
