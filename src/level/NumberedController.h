#pragma once
// A level's own controller class: the shared stage-chain controller with the level's number and
// an `instance` of its own in the run, set when it starts.
#include "core/game_session.h"
#include "level/StageChainController.h"

namespace loom {

template <class Self, int Level>
class NumberedController : public StageChainController {
 public:
  static eng::Ref<Self>& instance(eng::Engine& engine) { return game(engine).instance<Self>(); }
  static constexpr int kLevel = Level;
  NumberedController() : StageChainController(Level) {}

 protected:
  void claimInstance() override { instance(this->engine()) = this->template ref<Self>(); }
};

}  // namespace loom
