/*
 * Keeps process-wide tables of scene builders and of the listeners told before and after a build.
 * Each table is a static inside its accessor function, made on the first call, so code that
 * registers during static initialisation finds it ready. Notifying calls the listeners in the
 * order they were added; running the builder between the two notifications is left to the caller.
 */
#include "platform/scene.h"

namespace eng {

std::map<std::string, SceneBuilder>& SceneRegistry::table() {
  static std::map<std::string, SceneBuilder> scenes;
  return scenes;
}

std::vector<SceneListener>& SceneRegistry::buildListeners() {
  static std::vector<SceneListener> listeners;
  return listeners;
}

std::vector<SceneListener>& SceneRegistry::builtListeners() {
  static std::vector<SceneListener> listeners;
  return listeners;
}

void SceneRegistry::addBuiltListener(SceneListener listener) { builtListeners().push_back(std::move(listener)); }

void SceneRegistry::notifyBuilt(const std::string& name) {
  for (const SceneListener& listener : builtListeners()) listener(name);
}

void SceneRegistry::addBuildListener(SceneListener listener) { buildListeners().push_back(std::move(listener)); }

void SceneRegistry::notifyBuilding(const std::string& name) {
  for (const SceneListener& listener : buildListeners()) listener(name);
}

// Adding a name again replaces its builder.
void SceneRegistry::add(const std::string& name, SceneBuilder builder) { table()[name] = std::move(builder); }

// The pointer leads into the map, whose entries stay in place when other scenes are added.
const SceneBuilder* SceneRegistry::find(const std::string& name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() {
  std::vector<std::string> all;
  for (const auto& [name, builder] : table()) all.push_back(name);
  return all;
}

}  // namespace eng
