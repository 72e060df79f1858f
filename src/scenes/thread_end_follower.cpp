#include "scenes/thread_end_follower.h"

namespace loom {

void ThreadEndFollower::onUpdate() {
  for (auto it = hosePoints.rbegin(); it != hosePoints.rend(); ++it)
    if (eng::SceneObject* point = it->get(); point && point->activeInHierarchy()) {
      object().setPosition(point->position());
      return;
    }
}

}  // namespace loom
