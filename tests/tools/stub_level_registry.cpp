// The tools reach level controllers through loom::levelController. In this executable that
// lookup finds the stub controllers the tests put into their scenes.
#include <map>

#include "stub_level.h"

namespace {
std::map<int, eng::Ref<loom::LevelController>>& registry() {
  static std::map<int, eng::Ref<loom::LevelController>> levels;
  return levels;
}
}  // namespace

namespace tooltest {
void StubLevel::onWake() { registry()[level_] = ref<loom::LevelController>(); }
}  // namespace tooltest

namespace loom {
LevelController* levelController(int level) {
  auto it = registry().find(level);
  return it == registry().end() ? nullptr : it->second.get();
}
}  // namespace loom
