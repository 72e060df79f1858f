// The level contents (their controllers) register themselves by level number when they wake;
// the lookup reads the registry of the run, and content whose scene has gone reads as none.
#include <unordered_map>

#include "core/game_session.h"
#include "core/level_content.h"
#include "core/level_roster.h"

namespace loom {

namespace {
// By level number: one entry for each level played in the run.
struct ContentsByLevel {
  std::unordered_map<int, eng::Ref<LevelContent>> byLevel;
};

eng::Ref<LevelContent>& entry(eng::Engine& engine, int level) { return game(engine).slot<ContentsByLevel>().byLevel[level]; }
}  // namespace

void LevelContent::onWake() {
  game(engine()).manager.stageEnds.clear();
  if (onRoster(levelNumber())) entry(engine(), levelNumber()) = ref<LevelContent>();
}

LevelContent* levelContent(eng::Engine& engine, int level) {
  if (!onRoster(level)) return nullptr;
  return entry(engine, level).get();
}

}  // namespace loom
