#pragma once
// Draws a thread: a line through its chain of points, redrawn every frame while the thread
// is live (Stop of AttacherObjects::instance(engine())).
#include <vector>

#include "platform/engine.h"

namespace loom {

class ThreadRenderer : public eng::Component {
 public:
  // The chain of points: first = fixed end, last = far end. Set in the template.
  std::vector<eng::Ref<eng::SceneObject>> arrayOfThreadPoints;
  eng::Ref<eng::LineRenderer> myThreadRenderer;
  int length = 0;

  void onStart() override;
  void onLateUpdate() override;
};

}  // namespace loom
