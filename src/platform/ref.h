#pragma once
// Ref<T>: a weak reference to a scene object or component. It reads empty once its target
// has been destroyed (or its scene unloaded), and a call through an empty Ref does nothing.
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

// Shared between a target and every Ref to it; outlives the target.
struct Lifetime {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target, std::shared_ptr<const Lifetime> life) : target_(target), life_(std::move(life)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_) {}

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

  // Calls `method` on the target if there is one; otherwise does nothing.
  template <class M, class... A>
  void call(M method, A&&... args) const {
    if (T* t = get()) (t->*method)(std::forward<A>(args)...);
  }

 private:
  template <class U>
  friend class Ref;
  T* target_ = nullptr;
  std::shared_ptr<const Lifetime> life_;
};

}  // namespace eng
