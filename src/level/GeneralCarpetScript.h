#pragma once
// Level 1's controller ("CarpetCleaningScene"): the vacuum chain.
#include "level/StageChainController.h"

namespace loom {

class GeneralCarpetScript : public StageChainController {
 public:
  static inline eng::Ref<GeneralCarpetScript> instance;
  GeneralCarpetScript() : StageChainController(1) {}

 protected:
  void claimInstance() override { instance = ref<GeneralCarpetScript>(); }
};

}  // namespace loom
