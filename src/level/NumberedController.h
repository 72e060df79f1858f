#pragma once
// A level's own controller class: the shared stage-chain controller with the level's number and
// a static `instance` of its own, set when it starts.
#include "level/StageChainController.h"

namespace loom {

template <class Self, int Level>
class NumberedController : public StageChainController {
 public:
  static inline eng::Ref<Self> instance;
  static constexpr int kLevel = Level;
  NumberedController() : StageChainController(Level) {}

 protected:
  void claimInstance() override { instance = this->template ref<Self>(); }
};

}  // namespace loom
