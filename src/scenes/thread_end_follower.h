#pragma once
// Keeps the threads' moving end on the corded tool now in play. Each corded tool carries a
// hose point; the follower sits on the last of them whose tool is still in the scene and
// active, which is the tool that came in most recently. A cord belongs to its tool's looks:
// while no tool holds the moving end (its tool has just been removed and the thread is not
// yet), the threads are not drawn; and only the thread made last is, since an earlier one that
// is still live has lost its far end to the newer one and would hang from the socket with
// nothing at its end.
#include <vector>

#include "platform/engine.h"

namespace loom {

class ThreadEndFollower : public eng::Component {
 public:
  // Hose points in the order their tools come in.
  std::vector<eng::Ref<eng::SceneObject>> hosePoints;

  void onUpdate() override;
  void onLateUpdate() override;

 private:
  eng::SceneObject* liveHosePoint() const;
};

}  // namespace loom
