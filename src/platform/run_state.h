#pragma once
// The program's own state for one engine run: one object of a type the program chooses, made
// empty on first use. The engine owns it and frees it after its objects, so hooks that run while
// they go may still read it; a new engine starts from a new one.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace eng {

class RunState {
 public:
  template <class T>
  T& get() {
    if (!held_) {
      held_ = std::make_shared<T>();
      type_ = &typeid(T);
    }
    if (*type_ != typeid(T))
      throw std::logic_error(std::string("run state asked as ") + typeid(T).name() + ", made as " + type_->name());
    return *static_cast<T*>(held_.get());
  }

 private:
  std::shared_ptr<void> held_;
  const std::type_info* type_ = nullptr;
};

}  // namespace eng
