/*
 * Holds the transform maths, the hierarchy and the component hooks of scene objects. World values
 * are computed on each query by walking up the parents, so a changed local field takes effect at
 * once. setActive() and setParent() send activation changes down through propagateActivation(),
 * while attach() wakes just the new component. remove() marks a component dead but leaves it in
 * the list.
 */
#include "platform/object.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace eng {

// Applies o first and this second, so parent * local takes a local point to the parent's space.
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.tz = o.tz + tz;
  return r;
}

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  Affine r;
  // A scale of 0 on x or y leaves no inverse; undoing just the offset avoids the division by zero.
  if (std::fabs(det) < 1e-20f) {
    r.tx = -tx;
    r.ty = -ty;
    r.tz = -tz;
    return r;
  }
  const float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Needs the finished linear part. With scale 2 and tx 10, r.a is 0.5 and r.tx is -5, so the
  // world x 16 goes back to 0.5 * 16 - 5 = 3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

Affine Affine::trs(Vec3 t, float degreesZ, Vec3 s) {
  const float rad = degreesZ * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  // Scales first, then rotates: at 90 degrees with scale (2, 1), a is about 0 and b is 2, so local
  // x points up with length 2.
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = t.x;
  m.ty = t.y;
  m.tz = t.z;
  return m;
}

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine), creationIndex_(engine.nextCreationIndex()) {}

SceneObject::~SceneObject() { life_->alive = false; }

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || !o->alive()) return false;
  return true;
}

void SceneObject::setActive(bool value) {
  if (activeSelf_ == value) return;
  // Taken before the flag changes. Under an inactive parent both states are false and no hook
  // runs.
  const bool was = activeInHierarchy();
  activeSelf_ = value;
  engine_.trace.record("active", {{"object", name}, {"value", value}});
  propagateActivation(was);
}

// Delivers wake / enable / disable to every component below whose state changed.
void SceneObject::propagateActivation(bool wasActive) {
  const bool now = activeInHierarchy();
  if (wasActive == now) return;
  // Indexed, with the size read again each time, because a hook may add components and move the
  // vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.alive()) continue;
    if (now && !c.woken_) {
      c.woken_ = true;
      c.onWake();
    }
    // enableNotified_ pairs the hooks: onDisable reaches only components that have had onEnable.
    if (now && c.enabled_ && !c.enableNotified_) {
      c.enableNotified_ = true;
      c.onEnable();
    } else if (!now && c.enableNotified_) {
      c.enableNotified_ = false;
      c.onDisable();
    }
  }
  // A copy, since hooks may change the list of children during the loop.
  const auto kids = children_;
  for (SceneObject* ch : kids)
    if (ch->activeSelf_ && ch->alive()) ch->propagateActivation(wasActive);
}

SceneObject* SceneObject::child(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  // World values must be read under the old parent.
  const Vec3 world = position();
  const float worldRot = worldRotationZ();
  const bool was = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    setPosition(world);
    // Rotations add up along the parents: 90 in the world under a parent at 30 becomes 60 here.
    // localScale stays as it is, so the size in the world can change.
    localEuler.z = worldRot - (parent_ ? parent_->worldRotationZ() : 0.0f);
  }
  if (was != activeInHierarchy()) propagateActivation(was);
}

Affine SceneObject::localToWorld() const {
  Affine m = Affine::trs(localPosition, localEuler.z, localScale);
  return parent_ ? parent_->localToWorld() * m : m;
}

Vec3 SceneObject::position() const {
  return parent_ ? parent_->localToWorld().apply(localPosition) : localPosition;
}

void SceneObject::setPosition(Vec3 world) {
  localPosition = parent_ ? parent_->localToWorld().inverse().apply(world) : world;
}

Vec3 SceneObject::lossyScale() const {
  Affine m = localToWorld();
  // These are column lengths, so a mirrored scale of -2 comes back as 2.
  return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d), 1};
}

float SceneObject::worldRotationZ() const {
  return localEuler.z + (parent_ ? parent_->worldRotationZ() : 0.0f);
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  if (!alive()) c.life_->alive = false;  // added to a destroyed object: it goes with the object
  components_.push_back(std::move(component));
  engine_.registerComponent(&c);
  if (!engine_.buildingScene())
    engine_.trace.record("add", {{"object", name}, {"component", c.className()}});
  if (activeInHierarchy()) {
    c.woken_ = true;
    c.onWake();
    // Checked again because onWake may have removed or disabled the component.
    if (c.alive() && c.enabled_ && !c.enableNotified_) {
      c.enableNotified_ = true;
      c.onEnable();
    }
  }
}

void SceneObject::remove(Component* component) {
  if (!component || !component->alive() || component->object_ != this) return;
  engine_.trace.record("remove", {{"object", name}, {"component", component->className()}});
  if (component->enableNotified_) {
    component->enableNotified_ = false;
    component->onDisable();
  }
  component->onDestroy();
  component->stopAllRoutines();
  // Cleared last, so the component still counts as alive during its own closing hooks.
  component->life_->alive = false;
}

}  // namespace eng
