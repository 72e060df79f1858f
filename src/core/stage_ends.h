#pragma once
// Stage ends that the dirt layers and the tools post for the level controller. Each names the
// level it was posted for and the exit operation; the controller of that level takes its own on
// its next update and runs them in the order they were posted.
#include <vector>

#include "core/operations.h"

namespace loom {

struct StageEnd {
  int level = 0;
  Operation operation = Operation::Start;
  friend bool operator==(const StageEnd&, const StageEnd&) = default;
};

class StageEnds {
 public:
  // An end that is already waiting is not posted again: a contact that holds over the several
  // fixed steps of one frame ends its stage once, as it did when the first end took the tool's
  // collider away before the next step.
  void post(int level, Operation operation);
  // The operations posted for `level`, oldest first; they leave the queue.
  std::vector<Operation> take(int level);
  // Every end not taken yet, oldest first.
  const std::vector<StageEnd>& pending() const { return pending_; }
  void clear() { pending_.clear(); }

 private:
  std::vector<StageEnd> pending_;
};

}  // namespace loom
