/*
 * Runs the game frame by frame: step takes input, applies a requested scene load, then drives
 * start, physics, pointer, update, timed work and drawing in a fixed order. Destruction has two
 * phases. markDestroyed runs the final hooks and clears the alive flags at once, while
 * freeDestroyed releases the memory later, so raw pointers stay usable in between. Hooks may
 * create or destroy things at nearly any point, which is why the loops here go by index, work on
 * copies or check again before each call.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/freed_memory.h"
#include "platform/render/draw_list_builder.h"

namespace eng {

Engine::Engine(Backend& backend) : backend_(backend) {
  log.trace = &trace;
  clock.trace = &trace;
}

// The size is read anew on each pass, so objects that onDestroy hooks create during the loop are
// ended too.
Engine::~Engine() {
  for (std::size_t i = 0; i < objects_.size(); ++i) markDestroyed(*objects_[i]);
  freeDestroyed();
}

// The list holds pointers to the objects, so the returned reference stays valid when later calls
// make the vector grow.
SceneObject& Engine::create(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& o = *objects_.back();
  if (parent) o.setParent(parent, false);
  return o;
}

SceneObject& Engine::instantiate(const Prefab& prefab) {
  SceneObject& copy = prefab.build(*this);
  copy.name = prefab.name + "(Clone)";
  return copy;
}

// Ends an object, then its children, without freeing anything. Each component gets onDisable if
// its onEnable is still unanswered, then onDestroy, and only then stops being alive, so its hooks
// still see a live component and object.
void Engine::markDestroyed(SceneObject& object) {
  if (!object.alive() || object.dying_) return;  // a hook may destroy its own object again
  object.dying_ = true;
  // Read before any hook runs, since a hook could change the object's active state halfway through
  // the components.
  const bool wasActive = object.activeInHierarchy();
  // By index: a hook may add components to the dying object; they end with it.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (!c->alive()) continue;
    if (wasActive && c->enableNotified_) {
      c->enableNotified_ = false;
      c->onDisable();
    }
    c->onDestroy();
    c->stopAllRoutines();
    c->life_->alive = false;
  }
  object.life_->alive = false;
  // A copy, because hooks of the children may change the parent's own list while it is walked.
  const auto kids = object.children_;
  for (SceneObject* ch : kids) markDestroyed(*ch);
}

// Only marks the object; its memory lasts until the next freeDestroyed, at the end of the frame or
// during a scene load.
void Engine::destroy(SceneObject& object) {
  if (!object.alive()) return;
  tweens.killTweensOf(object);
  markDestroyed(object);
}

// The flag goes on the topmost ancestor because applyPendingLoad looks at roots alone. Keeping a
// child therefore keeps the whole tree it belongs to.
void Engine::keepAcrossLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->keepAcrossLoads_ = true;
}

SceneObject* Engine::find(const std::string& name) const {
  for (auto& o : objects_)
    if (o->alive() && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

SceneObject* Engine::findIncludingInactive(const std::string& name) const {
  for (auto& o : objects_)
    if (o->alive() && o->name == name) return o.get();
  return nullptr;
}

SceneObject* Engine::findWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->alive() && o->tag == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o->alive() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

Camera* Engine::mainCamera() const {
  for (auto& o : objects_)
    if (o->alive() && o->tag == "MainCamera" && o->activeInHierarchy())
      if (auto* cam = o->get<Camera>(); cam && cam->enabled()) return cam;
  return nullptr;
}

// An unknown name gets the index of "Default". If that is not listed either, the result is the
// number of layers, one past the last valid index.
int Engine::sortingLayerIndex(const std::string& name) const {
  auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
  if (it == sortingLayers.end()) it = std::find(sortingLayers.begin(), sortingLayers.end(), "Default");
  return static_cast<int>(it - sortingLayers.begin());
}

// Only notes the wish; applyPendingLoad carries it out in the next step that reaches it. A second
// call before then replaces the first.
bool Engine::loadScene(const std::string& name) {
  if (!SceneRegistry::has(name)) {
    log.error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return false;
  }
  trace.record("load", {{"name", name}});
  pendingScene_ = name;
  hasPendingScene_ = true;
  return true;
}

void Engine::applyPendingLoad() {
  if (!hasPendingScene_) return;
  // Cleared, and the name copied, before any hook runs: a loadScene called from an ending object
  // or from the new scene's builder then stays pending for the next frame instead of being lost.
  hasPendingScene_ = false;
  const std::string name = pendingScene_;
  // By index: hooks of the old scene may create objects while it ends; they end with it.
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (!objects_[i]->parent_ && !objects_[i]->keepAcrossLoads_) destroy(*objects_[i]);
  // Invocations whose owner has just died are dropped; those of objects kept across the load stay
  // scheduled.
  invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                    [](const Invocation& inv) { return !inv.owner; }),
                     invocations_.end());
  physics.releaseDead();
  freeDestroyed();
  activeScene_ = name;
  ++drawList_.sceneLoads;
  SceneRegistry::notifyBuilding(name);
  buildingScene_ = true;
  (*SceneRegistry::find(name))(*this);
  buildingScene_ = false;
  SceneRegistry::notifyBuilt(name);
  releaseFreedMemory();
  trace.record("scene", {{"name", name}});
}

void Engine::forEachLive(const std::function<void(Component&)>& fn, bool requireStarted) {
  // The count is fixed up front, so components added by `fn` wait for the next pass, and indexing
  // survives the list growing. Dead components stay in the list until freeDestroyed and are
  // skipped by the active check.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c->isActiveAndEnabled()) continue;
    if (requireStarted && !c->started_) continue;
    fn(*c);
  }
}

void Engine::startPending() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the hook, so that started() is already true inside onStart and the hook cannot be
    // delivered twice.
    c->started_ = true;
    c->onStart();
  }
}

void Engine::runFixedSteps() {
  physicsDebt_ += clock.unscaledDeltaTime() * static_cast<double>(clock.timeScale());
  // A very long frame (a stall, or a huge fixed frame time) would owe steps without end.
  constexpr double kMaxDebt = kMaxFixedStepsPerFrame * Clock::kFixedStep;
  if (physicsDebt_ > kMaxDebt + 1e-9) {
    if (!warnedPhysicsDebt_) {
      log.warning("A frame owes " + std::to_string(physicsDebt_) + " s of physics; running " +
                  std::to_string(kMaxFixedStepsPerFrame) + " steps per frame at most and dropping the rest");
      warnedPhysicsDebt_ = true;
    }
    physicsDebt_ = kMaxDebt;
  }
  // While this is set, Clock::deltaTime gives contact hooks the fixed step instead of the frame's
  // time.
  clock.setInFixedStep(true);
  while (physicsDebt_ + 1e-9 >= Clock::kFixedStep) {
    physicsDebt_ -= Clock::kFixedStep;
    physics.step();
  }
  clock.setInFixedStep(false);
}

// The object hit on the press receives the drags and the release too, wherever the pointer has
// moved since. It is held through a Ref, so one destroyed in the meantime reads as null and gets
// nothing more.
void Engine::pointerOnObjects() {
  if (input.pointerDown()) {
    pressedObject_ = {};
    if (Camera* cam = mainCamera()) {
      Vec3 world = cam->screenToWorld({input.pointerPosition().x, input.pointerPosition().y, 0});
      if (SceneObject* hit = physics.pressTargetAt(world.xy())) {
        pressedObject_ = hit->ref();
        for (auto* c : hit->getAll<Component>())
          if (c->isActiveAndEnabled()) c->onPointerDown();
      }
    }
  }
  SceneObject* pressed = pressedObject_.get();
  if (!pressed) return;
  if (input.pointerHeld()) {
    for (auto* c : pressed->getAll<Component>())
      if (c->isActiveAndEnabled()) c->onPointerDrag();
  } else if (input.pointerUp()) {
    for (auto* c : pressed->getAll<Component>())
      if (c->isActiveAndEnabled()) c->onPointerUp();
    pressedObject_ = {};
  }
}

void Engine::runInvocations() {
  if (clock.timeScale() <= 0) return;  // a stopped clock holds every invocation
  const double now = clock.time();
  // Run in due order; invocations added while running wait for a later frame.
  std::vector<Invocation> due;
  // Due entries are moved out before any runs, because a callback may add to invocations_ and
  // invalidate the iterator.
  for (auto it = invocations_.begin(); it != invocations_.end();) {
    if (!it->owner) {
      it = invocations_.erase(it);
    } else if (Clock::reached(now, it->dueAt)) {
      due.push_back(std::move(*it));
      it = invocations_.erase(it);
    } else {
      ++it;
    }
  }
  // Stable, so invocations due at the same moment run in the order they were added.
  std::stable_sort(due.begin(), due.end(), [](const Invocation& a, const Invocation& b) { return a.dueAt < b.dueAt; });
  for (Invocation& inv : due) {
    // Checked again, since an earlier callback in this batch may have destroyed the owner.
    if (!inv.owner) continue;
    trace.record("invoke", {{"object", inv.owner->object().name}, {"method", inv.method}});
    inv.fn();
  }
}

void Engine::resumeRoutines() {
  detail::RoutineClock::time = clock.time();
  detail::RoutineClock::realTime = clock.realTime();
  detail::RoutineClock::frame = clock.frame();
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c->alive() || c->routines_.empty()) continue;
    // Handles are gathered before any is resumed, because a resumed routine may start or stop
    // others and so change routines_. A routine started meanwhile is not in this batch.
    std::vector<Routine::Handle> ready;
    for (const Routine& r : c->routines_) {
      if (r.done()) continue;
      const auto& p = r.handle().promise();
      bool due = (p.waitKind == WaitKind::Scaled && Clock::reached(clock.time(), p.resumeAt)) ||
                 (p.waitKind == WaitKind::Real && Clock::reached(clock.realTime(), p.resumeAt)) ||
                 (p.waitKind == WaitKind::Frame && clock.frame() >= p.resumeFrame);
      if (due) ready.push_back(r.handle());
    }
    for (Routine::Handle h : ready) {
      if (!c->alive()) break;
      // The handle may have been destroyed by an earlier resume that stopped the routines.
      bool stillOwned = std::any_of(c->routines_.begin(), c->routines_.end(),
                                    [&](const Routine& r) { return r.handle() == h; });
      if (stillOwned && !h.done()) h.resume();
    }
    std::erase_if(c->routines_, [](const Routine& r) { return r.done(); });
  }
}

// The order matters: component pointers leave components_ while the components still exist, as the
// test reads them, and dead objects leave their parents' child lists before they are freed. The
// opening loop repeats until physics reports nothing more released.
void Engine::freeDestroyed() {
  // Contact ends and the destruction of orphans run hooks that may destroy more: settle first.
  do {
    destroyOrphans();
  } while (physics.releaseDead());
  stoppedRoutines_.clear();
  std::erase_if(components_, [](Component* c) { return !c->alive(); });
  for (auto& o : objects_) {
    auto& comps = o->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](const std::unique_ptr<Component>& c) { return !c->alive(); }),
                comps.end());
  }
  // Detach dead objects from live parents before freeing them.
  for (auto& o : objects_)
    if (!o->alive() && o->parent_ && o->parent_->alive()) std::erase(o->parent_->children_, o.get());
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->alive(); });
}

// Objects given a destroyed parent after its destruction (created under it, moved below it)
// go with it instead of outliving the parent they point to.
void Engine::destroyOrphans() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (o.alive() && o.parent_ && !o.parent_->alive()) markDestroyed(o);
  }
}

// Stopped routines are parked, not destroyed, since a routine may be stopping itself and its frame
// must outlive the call. freeDestroyed clears them later.
void Engine::retireRoutines(std::vector<Routine>& routines) {
  for (Routine& r : routines) stoppedRoutines_.push_back(std::move(r));
  routines.clear();
}

// The scene load comes before the start phase, so the new scene's active components get onStart
// and their first onUpdate in the same frame. Freeing comes after drawing, once no phase of this
// frame can still hold a pointer to a dead object.
void Engine::step(double unscaledDt) {
  // 1. input
  RawInput raw;
  backend_.pollInput(raw);
  input.sample(raw);
  input.setCaptured(inputTakenByUi(*this));
  clock.advance(unscaledDt);
  // 2. scene load
  applyPendingLoad();
  // 3. start
  startPending();
  // 4. physics
  runFixedSteps();
  // 5. pointer: UI first, then colliders
  for (EventSystem* es : findComponents<EventSystem>()) es->process();
  pointerOnObjects();
  // 6. update
  forEachLive([](Component& c) { c.onUpdate(); }, true);
  // 7. invocations, routines, tweens, particles
  runInvocations();
  resumeRoutines();
  tweens.advance();
  for (ParticleSystem* ps : findComponents<ParticleSystem>()) ps->simulate(clock.deltaTime());
  // 8. late update
  forEachLive([](Component& c) { c.onLateUpdate(); }, true);
  // 9. draw
  if (drawEnabled) {
    buildDrawList(*this, drawList_);
    // The first frame that leaves the picture as it was: what the device shows has come to rest.
    const bool changed = backend_.present(drawList_);
    // Recorded only when a changed picture is followed by an unchanged one, so a long rest gives a
    // single "still" entry.
    if (pictureChanged_ && !changed) trace.record("still", {});
    pictureChanged_ = changed;
  }
  // 10. free, then save the preferences if a key changed
  freeDestroyed();
  prefs.saveIfDue(clock.realTime());
}

}  // namespace eng
