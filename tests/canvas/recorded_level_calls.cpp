/*
 * Appends each level call to one function-local static list, shared by every caller through a
 * reference.
 */
#include "recorded_level_calls.h"

namespace loom {

std::vector<LevelCall>& recordedLevelCalls() {
  static std::vector<LevelCall> calls;
  return calls;
}

void callLevelOperation(int level, Operation operation) { recordedLevelCalls().push_back({level, operation}); }

}  // namespace loom
