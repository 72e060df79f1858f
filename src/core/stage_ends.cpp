/*
 * One queue serves all levels: post() drops an end equal in both level and operation, and take()
 * copies a level's operations out before erasing them, leaving other levels' ends queued.
 */
#include "core/stage_ends.h"

#include <algorithm>

namespace loom {

void StageEnds::post(int level, Operation operation) {
  const StageEnd end{level, operation};
  if (std::find(pending_.begin(), pending_.end(), end) == pending_.end()) pending_.push_back(end);
}

std::vector<Operation> StageEnds::take(int level) {
  std::vector<Operation> taken;
  for (const StageEnd& end : pending_)
    if (end.level == level) taken.push_back(end.operation);
  std::erase_if(pending_, [level](const StageEnd& end) { return end.level == level; });
  return taken;
}

}  // namespace loom
