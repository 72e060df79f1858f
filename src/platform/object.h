#pragma once
// A scene object: name, tag, layer, active flag, a place in the hierarchy, a transform and
// an ordered list of components. Objects are created and destroyed through the Engine.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace eng {

class Engine;

// 2D affine transform with a z offset: rotation about z only (the game is drawn flat).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d] linear part
  float tx = 0, ty = 0, tz = 0;
  Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Affine operator*(const Affine& o) const;
  Affine inverse() const;
  static Affine trs(Vec3 t, float degreesZ, Vec3 s);
};

class SceneObject {
 public:
  SceneObject(Engine& engine, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31, for ray-cast masks

  Engine& engine() const { return engine_; }
  Ref<SceneObject> ref() { return Ref<SceneObject>(this, life_); }
  bool alive() const { return life_->alive; }
  long creationIndex() const { return creationIndex_; }

  // Active flag of this object and of the whole path to the root.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool value);

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  SceneObject* child(int index) const;  // nullptr when out of range
  void setParent(SceneObject* newParent, bool keepWorldPosition = true);

  // Transform. Rotation is Euler degrees; only z turns the drawing.
  Vec3 localPosition;
  Vec3 localEuler;
  Vec3 localScale{1, 1, 1};
  Affine localToWorld() const;
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 lossyScale() const;
  float worldRotationZ() const;

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    attach(std::move(owned));
    return c;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getInChildren() const {
    if (auto* t = get<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getInChildren<T>()) return t;
    return nullptr;
  }
  // Removes a component; it stops receiving hooks at once and is freed at the frame's end.
  void remove(Component* component);
  template <class T>
  void remove() {
    remove(get<T>());
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  void attach(std::unique_ptr<Component> component);
  void propagateActivation(bool wasActive);

  Engine& engine_;
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
  long creationIndex_;
  bool activeSelf_ = true;
  bool keepAcrossLoads_ = false;
  bool dying_ = false;  // its destruction hooks are running
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
