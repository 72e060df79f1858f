#pragma once
// Base of every behaviour attached to a scene object. Override only the hooks you need.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"

namespace eng {

class SceneObject;
class BoxCollider2D;
class Engine;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Engine& engine() const;
  // The class name, as the trace reports it.
  std::string_view className() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Enabled and its object active in the hierarchy and not destroyed.
  bool isActiveAndEnabled() const;
  bool alive() const { return life_->alive; }
  bool started() const { return started_; }

  // Hooks, called by the engine.
  virtual void onWake() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onPointerDown() {}
  virtual void onPointerDrag() {}
  virtual void onPointerUp() {}
  virtual void onContactBegin(BoxCollider2D&) {}
  virtual void onContactStay(BoxCollider2D&) {}
  virtual void onContactEnd(BoxCollider2D&) {}

  // Runs `fn` after `delay` seconds of scaled time, unless this component is gone by then.
  // `method` names the operation for the trace.
  void invoke(std::string method, double delay, std::function<void()> fn);
  // Starts a routine owned by this component; it runs at once up to its first wait.
  void startRoutine(Routine routine);
  void stopAllRoutines();

  template <class T>
  Ref<T> ref() {
    return Ref<T>(static_cast<T*>(this), life_);
  }
  Ref<Component> baseRef() { return Ref<Component>(this, life_); }

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* object_ = nullptr;
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
  bool enabled_ = true;
  bool woken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // onEnable delivered and onDisable not yet
  std::vector<Routine> routines_;
};

}  // namespace eng
