#pragma once
// The scene registry maps scene names to builder functions, and prefabs build copies of
// template objects on demand.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Engine;
class SceneObject;

using SceneBuilder = std::function<void(Engine&)>;
using SceneListener = std::function<void(const std::string& name)>;

class SceneRegistry {
 public:
  static void add(const std::string& name, SceneBuilder builder);
  static const SceneBuilder* find(const std::string& name);
  static bool has(const std::string& name) { return find(name) != nullptr; }
  // A family of scenes named by a pattern, too many to register one by one: `resolve` gives the
  // builder of a name of the family and an empty function for any other name. `described` stands
  // for the family in names(); a family added again under the same description replaces it.
  using SceneResolver = std::function<SceneBuilder(const std::string& name)>;
  static void addFamily(std::string described, SceneResolver resolve);
  // The names of every registered scene, in alphabetical order, then each family's description.
  static std::vector<std::string> names();
  // Listeners hear the name of every scene just before its builder runs, once the old scene's
  // objects are gone (process-wide services, such as caches that release what the old scene
  // used, listen here).
  static void addBuildListener(SceneListener listener);
  static void notifyBuilding(const std::string& name);
  // And once its builder has run.
  static void addBuiltListener(SceneListener listener);
  static void notifyBuilt(const std::string& name);

 private:
  struct Family {
    std::string described;
    SceneResolver resolve;
  };
  static std::map<std::string, SceneBuilder>& table();
  static std::vector<Family>& families();
  static std::vector<SceneListener>& buildListeners();
  static std::vector<SceneListener>& builtListeners();
};

// A template object: `build` creates a fresh copy (without a parent) and returns it.
struct Prefab {
  std::string name;
  std::function<SceneObject&(Engine&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace eng
