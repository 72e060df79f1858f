#include "canvas/stage_signal.h"

#include "core/level_roster.h"

namespace loom {

// The wiper's wet layer completes at marker 1 where the spray is the only stage before it that
// moves the marker, and at 2 on the chains whose painted soap layer takes marker 1.
std::optional<Operation> canvasStageSignal(int level, bool erasing, int stageMarker) {
  const LevelRow* row = levelRow(level);
  if (!row) return std::nullopt;
  const bool soapPainted = row->chain == Chain::Soap || row->chain == Chain::SoapMachine;
  if (erasing) {
    if (stageMarker == 0) return Operation::BrushOut;
    if (stageMarker == (soapPainted ? 2 : 1)) return Operation::WiperOut;
    return std::nullopt;
  }
  if (stageMarker != 1 || !soapPainted) return std::nullopt;
  return row->chain == Chain::Soap ? Operation::VacumeOut : Operation::SoapMachioneWorkOut;
}

}  // namespace loom
