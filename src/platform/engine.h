#pragma once
// The engine: owns the scene objects of the running scene and the services, and runs frames.
//
// One frame, always in this order:
//   1. sample input                       6. update
//   2. apply a pending scene load          7. due invocations, resumed routines, tweens,
//   3. start components not yet started       particles
//   4. fixed physics steps owed (0.02 s)   8. late update
//   5. UI pointer, then pointer press /    9. draw
//      drag / release on colliders        10. free what was destroyed, save
//                                              preferences if a key changed
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/physics.h"
#include "platform/prefs.h"
#include "platform/render/renderers.h"
#include "platform/run_state.h"
#include "platform/scene.h"
#include "platform/trace.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace eng {

class Engine {
  Backend& backend_;  // first: the services below are built on it

 public:
  explicit Engine(Backend& backend);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Backend& backend() { return backend_; }
  Clock clock;
  Log log;
  Trace trace{clock};
  Input input;
  Device device{backend_, log};
  PreferenceStore prefs{log, trace};
  TweenSystem tweens{trace, clock};
  Physics physics{*this};
  // What the program keeps for this run beside the engine's own state.
  RunState runState;

  // Objects.
  SceneObject& create(std::string name, SceneObject* parent = nullptr);
  SceneObject& instantiate(const Prefab& prefab);
  // The object and its children stop at once (Refs empty, hooks end) and are freed at the
  // end of the frame.
  void destroy(SceneObject& object);
  void keepAcrossLoads(SceneObject& object);
  // Active objects only, like a player would see them.
  SceneObject* find(const std::string& name) const;
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
  SceneObject* findIncludingInactive(const std::string& name) const;
  template <class T>
  T* findComponent() const {
    for (auto* c : components_)
      if (c->alive() && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (auto* c : components_)
      if (c->alive() && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  // The camera on the active object tagged "MainCamera".
  Camera* mainCamera() const;

  // Scenes. Loading takes effect at the start of the next frame; an unknown name is an error
  // and changes nothing.
  bool loadScene(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }

  // Sorting layers in drawing order; unknown names draw with "Default".
  std::vector<std::string> sortingLayers{"Background", "Default", "Tools", "Drag_Layer", "Effects"};
  int sortingLayerIndex(const std::string& name) const;

  // Runs one frame of `unscaledDt` seconds.
  void step(double unscaledDt);
  // Fixed physics steps one frame runs at most; physics time owed beyond them is dropped.
  static constexpr int kMaxFixedStepsPerFrame = 200;
  bool drawEnabled = true;

  // Engine use.
  void registerComponent(Component* c) { components_.push_back(c); }
  struct Invocation {
    Ref<Component> owner;
    std::string method;
    double dueAt;
    std::function<void()> fn;
  };
  void addInvocation(Invocation inv) { invocations_.push_back(std::move(inv)); }
  long nextCreationIndex() { return creationCounter_++; }
  // Takes stopped routines out of play; they are destroyed at the end of the frame, because
  // one of them may be the routine that is running now.
  void retireRoutines(std::vector<Routine>& routines);
  bool buildingScene() const { return buildingScene_; }

 private:
  void applyPendingLoad();
  void startPending();
  void runFixedSteps();
  void pointerOnObjects();
  void forEachLive(const std::function<void(Component&)>& fn, bool requireStarted);
  void runInvocations();
  void resumeRoutines();
  void freeDestroyed();
  void destroyOrphans();
  void markDestroyed(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Invocation> invocations_;
  std::vector<Routine> stoppedRoutines_;
  std::string activeScene_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  double physicsDebt_ = 0;
  bool warnedPhysicsDebt_ = false;
  Ref<SceneObject> pressedObject_;
  long creationCounter_ = 0;
  bool buildingScene_ = false;
  DrawList drawList_;
  bool pictureChanged_ = false;  // the last frame drawn changed the device's picture
};

}  // namespace eng
