#pragma once
// The dustbin of the dustbin chain's levels (an object named "DustBin"): a broken piece dropped on it
// jumps in and shrinks away, stops being draggable, and is counted on the level controller's
// `FillDustbin`; the third piece brings the vacuum in.
#include "platform/engine.h"

namespace loom {

class DustbinWork : public eng::Component {
 public:
  void onContactBegin(eng::BoxCollider2D& other) override;
};

}  // namespace loom
