#pragma once
// The operations of a level controller, one vocabulary for its stage scripts and for the stage
// ends that the layers and tools post (stage_ends.h). Start runs when the controller starts; Waiting
// and Waiting1 are a chain's own timed steps; the others end a stage.
namespace loom {

enum class Operation {
  Start,
  Waiting,
  VacumeOut,
  Waiting1,
  BrushOut,
  SoapMachioneWorkOut,
  SaprayOut,
  WiperOut,
  BlurOut,
  VacumeCome,
};
inline constexpr int kOperationCount = 10;
const char* operationName(Operation op);

}  // namespace loom
