#pragma once
// Which of a controller's fields its level needs, and which of those the scene left unset.
#include <string>
#include <vector>

#include "level/StageChainController.h"

namespace loom {

// Names of the fields that the controller's level uses (the objects its chain's steps name,
// the particles its tools play, the interface) and that are not set, in declaration order.
std::vector<std::string> unsetFields(const StageChainController& controller);

}  // namespace loom
