#pragma once
// The scene registry maps scene names to builder functions, and prefabs build copies of
// template objects on demand.
#include <functional>
#include <map>
#include <string>

namespace eng {

class Engine;
class SceneObject;

using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry {
 public:
  static void add(const std::string& name, SceneBuilder builder);
  static const SceneBuilder* find(const std::string& name);
  static bool has(const std::string& name) { return find(name) != nullptr; }

 private:
  static std::map<std::string, SceneBuilder>& table();
};

// A template object: `build` creates a fresh copy (without a parent) and returns it.
struct Prefab {
  std::string name;
  std::function<SceneObject&(Engine&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace eng
