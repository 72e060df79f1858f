#pragma once
// Creates the thread (cord or hose) of a corded tool and, while it is live, pins its far end
// to a point on the tool. The level controller calls `NewMethod` when a corded tool comes in,
// and at the end of its stage destroys "Thread(Clone)" and clears `Stop`.
#include "core/game_session.h"
#include "platform/engine.h"

namespace loom {

class ThreadRenderer;

class AttacherObjects : public eng::Component {
 public:
  // The one that started last.
  // The AttacherObjects of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<AttacherObjects>& instance(eng::Engine& engine) { return game(engine).instance<AttacherObjects>(); }

  // Fixed end of the thread; `NewMethod` may move it (by GameManager's LineDraw).
  eng::Ref<eng::SceneObject> startingStaticPoint;
  // Point on the tool that the far end follows.
  eng::Ref<eng::SceneObject> endingMovingPoint;
  // Template of a thread: named "Thread", tagged "Thread", with a line renderer and a
  // ThreadRenderer listing its chain of points from the fixed end to the far end.
  eng::Prefab ThreadPrefab;
  // Drawing material of the line; when empty the template's own stays.
  eng::MaterialPtr threadMaterial;
  eng::Color threadColor;
  float threadWidth = 0.1f;

  eng::Ref<ThreadRenderer> threadUsing;
  eng::Ref<eng::SceneObject> endPoint;
  // True while the thread is live: its far end follows the tool and its line is redrawn.
  bool Stop = false;

  void NewMethod();

  void onStart() override;
  void onLateUpdate() override;
};

}  // namespace loom
