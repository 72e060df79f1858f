/*
 * Gives each operation its name as text, spelled as in the enum.
 */
#include "core/operations.h"

namespace loom {

const char* operationName(Operation op) {
  switch (op) {
    case Operation::Start: return "Start";
    case Operation::Waiting: return "Waiting";
    case Operation::VacumeOut: return "VacumeOut";
    case Operation::Waiting1: return "Waiting1";
    case Operation::BrushOut: return "BrushOut";
    case Operation::SoapMachioneWorkOut: return "SoapMachioneWorkOut";
    case Operation::SaprayOut: return "SaprayOut";
    case Operation::WiperOut: return "WiperOut";
    case Operation::BlurOut: return "BlurOut";
    case Operation::VacumeCome: return "VacumeCome";
  }
  // Reached only by a value outside the enum, since all ten operations return above; a new
  // operation needs its own case or it reads as Start.
  return "Start";
}

}  // namespace loom
