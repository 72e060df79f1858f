#include "canvas/stage_signal.h"

namespace loom {

namespace {

// Levels fall into three groups that differ in the wiper's marker and the painted layer's stage.
enum class LevelGroup { None, WiperAtOne, WiperAtTwoVacuum, WiperAtTwoSoap };

LevelGroup groupOf(int level) {
  switch (level) {
    case 1: case 12: case 13: case 15: case 16: case 18: case 19:
    case 20: case 21: case 22: case 23: case 24:
      return LevelGroup::WiperAtOne;
    case 2: case 3: case 7: case 8: case 9: case 11: case 14: case 17:
      return LevelGroup::WiperAtTwoVacuum;
    case 4: case 5: case 6: case 10:
      return LevelGroup::WiperAtTwoSoap;
    default:
      return LevelGroup::None;
  }
}

}  // namespace

std::optional<LevelOperation> canvasStageSignal(int level, bool erasing, int stageMarker) {
  const LevelGroup group = groupOf(level);
  if (group == LevelGroup::None) return std::nullopt;
  if (erasing) {
    if (stageMarker == 0) return LevelOperation::BrushOut;
    const int wiperMarker = group == LevelGroup::WiperAtOne ? 1 : 2;
    if (stageMarker == wiperMarker) return LevelOperation::WiperOut;
    return std::nullopt;
  }
  if (stageMarker != 1) return std::nullopt;
  switch (group) {
    case LevelGroup::WiperAtTwoVacuum: return LevelOperation::VacumeOut;
    case LevelGroup::WiperAtTwoSoap: return LevelOperation::SoapMachioneWorkOut;
    default: return std::nullopt;
  }
}

}  // namespace loom
