/*
 * Keeps the process-wide table of scene builders, the families that make builders from a name, and
 * two listener lists. Each store is a function-local static, made on first use, so registration
 * may run during static initialisation of another source file. A look-up tries the table first,
 * then the families, and moves what a family yields into the table.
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
  // Listeners run in the order they were added. One must not add to this same list while it runs,
  // since a growing vector invalidates the loop.
  for (const SceneListener& listener : builtListeners()) listener(name);
}

void SceneRegistry::addBuildListener(SceneListener listener) { buildListeners().push_back(std::move(listener)); }

void SceneRegistry::notifyBuilding(const std::string& name) {
  for (const SceneListener& listener : buildListeners()) listener(name);
}

// A repeated name replaces the builder in its existing map node, so a pointer from an earlier
// find() then leads to the new one.
void SceneRegistry::add(const std::string& name, SceneBuilder builder) { table()[name] = std::move(builder); }

std::vector<SceneRegistry::Family>& SceneRegistry::families() {
  static std::vector<Family> all;
  return all;
}

void SceneRegistry::addFamily(std::string described, SceneResolver resolve) {
  for (Family& family : families())
    if (family.described == described) {
      family.resolve = std::move(resolve);
      return;
    }
  families().push_back({std::move(described), std::move(resolve)});
}

// A name of a family is resolved on its first look-up and kept, so that the builder it hands out
// stays valid like a registered one.
const SceneBuilder* SceneRegistry::find(const std::string& name) {
  if (auto it = table().find(name); it != table().end()) return &it->second;
  // Families are asked in the order they were added, and the first non-empty builder wins. Map
  // nodes don't move on later insertions, which keeps the returned pointer good.
  for (const Family& family : families())
    if (SceneBuilder builder = family.resolve(name)) return &table().emplace(name, std::move(builder)).first->second;
  return nullptr;
}

std::vector<std::string> SceneRegistry::names() {
  std::vector<std::string> all;
  for (const auto& [name, builder] : table()) all.push_back(name);
  for (const Family& family : families()) all.push_back(family.described);
  return all;
}

}  // namespace eng
