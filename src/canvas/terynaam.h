#pragma once
// Companion of every dirt-layer canvas: while its object is active it keeps a listener on the
// canvas's coverage event, without which the canvas never completes.
#include "platform/component.h"

namespace loom {

class TavrinMasking;

class terynaam : public eng::Component {
 public:
  // The listener; it does nothing.
  void koibnaam(float per);

  void onEnable() override;
  void onDisable() override;

 private:
  eng::Ref<TavrinMasking> canvas_;
};

}  // namespace loom
