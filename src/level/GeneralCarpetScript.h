#pragma once
// Level 1's controller ("CarpetCleaningScene"): the vacuum chain.
#include "level/NumberedController.h"

namespace loom {

class GeneralCarpetScript final : public NumberedController<GeneralCarpetScript, 1> {};

}  // namespace loom
