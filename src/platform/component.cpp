/*
 * Carries the parts of Component that need the whole engine: naming, enabling, delayed calls and
 * routines. Delayed calls are handed to the engine's list, while routines stay in the component
 * and are resumed by the engine each frame. Stopped routines go back to the engine, which destroys
 * them later.
 */
#include "platform/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "platform/engine.h"

namespace eng {

// Shared by all routines, so startRoutine and Engine::resumeRoutines refresh these before resuming
// one.
double detail::RoutineClock::time = 0;
double detail::RoutineClock::realTime = 0;
long detail::RoutineClock::frame = 0;

Engine& Component::engine() const { return object_->engine(); }

// The returned view points into the static map, whose entries never move or go away, so it stays
// valid.
std::string_view Component::className() const {
  // Class names come from the type itself, demangled once per type, without namespaces.
  static std::map<std::type_index, std::string> names;
  std::type_index type(typeid(*this));
  auto it = names.find(type);
  if (it == names.end()) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so eng::Camera becomes Camera.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    it = names.emplace(type, std::move(name)).first;
  }
  return it->second;
}

// The flag changes even on an inactive object, but hooks run only on an active one.
// enableNotified_ is set before the hook, so a nested call cannot deliver the same hook twice.
void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!alive() || !object_->activeInHierarchy()) return;
  if (value && !enableNotified_) {
    enableNotified_ = true;
    onEnable();
  } else if (!value && enableNotified_) {
    enableNotified_ = false;
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && object_->activeInHierarchy(); }

void Component::invoke(std::string method, double delay, std::function<void()> fn) {
  Engine& e = engine();
  // A negative or not-a-number delay counts as 0; at time 10 a delay of 0.5 is due at 10.5.
  e.addInvocation({baseRef(), std::move(method), e.clock.time() + (delay > 0 ? delay : 0.0), std::move(fn)});
}

void Component::startRoutine(Routine routine) {
  if (routine.done()) return;
  detail::RoutineClock::time = engine().clock.time();
  detail::RoutineClock::realTime = engine().clock.realTime();
  detail::RoutineClock::frame = engine().clock.frame();
  auto handle = routine.handle();
  // Stored before its first resume, so a routine that calls stopAllRoutines finds itself in the
  // list and is retired, not destroyed while running.
  routines_.push_back(std::move(routine));
  handle.resume();
  std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

void Component::stopAllRoutines() {
  if (!routines_.empty()) engine().retireRoutines(routines_);
}

}  // namespace eng
