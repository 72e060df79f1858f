// What a scene costs to build and the program to start: every registered hand-made level scene
// and the first endless ones built
// with its pictures already cached and from nothing, the synthesis of the game's sounds (made
// once per process, so not part of a rebuilt scene), and the program run from its start to its
// first frame as a fresh process.
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_setup.h"
#include "core/scene_names.h"
#include "core/generated_rows.h"
#include "core/level_roster.h"
#include "platform/backend/headless/null_backend.h"
#include "platform/engine.h"
#include "scenes/game_sounds.h"
#include "scenes/image_cache.h"
#include "program_run.h"

namespace loom::bench {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A fresh engine whose first frame builds `scene`.
struct SceneRun {
  eng::NullBackend backend;
  std::unique_ptr<eng::Engine> engine;
  explicit SceneRun(const std::string& scene) {
    engine = std::make_unique<eng::Engine>(backend);
    engine->log.echo = false;
    engine->loadScene(scene);
  }
};

void levelSceneBuild(benchmark::State& state, int level, bool cached) {
  const std::string scene = scenes::levelScene(level);
  gameSounds();  // once per process, measured on its own
  if (cached) SceneRun(scene).engine->step(kFrame);
  const double drawnBefore = kit::imageCache().stats().drawSeconds;
  for (auto _ : state) {
    state.PauseTiming();
    if (!cached) kit::imageCache().clear();
    auto run = std::make_unique<SceneRun>(scene);
    state.ResumeTiming();
    run->engine->step(kFrame);
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  const kit::ImageCache::Stats stats = kit::imageCache().stats();
  state.counters["cache_MiB"] = static_cast<double>(stats.bytes) / (1 << 20);
  // Milliseconds of each build spent drawing pictures (zero when all were cached).
  state.counters["drawing_ms"] = (stats.drawSeconds - drawnBefore) * 1e3 / static_cast<double>(state.iterations());
}

void BM_GameSoundSynthesis(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synthesizeGameSounds());
}
BENCHMARK(BM_GameSoundSynthesis)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program started headless as a fresh process (with its default first scene, or with
// `scene` first), timed until its trace, written to a pipe, reports the first scene built; the
// first frame is drawn right after it. The process then runs its one frame out and exits
// outside the timed part.
void coldStart(benchmark::State& state, const std::string& scene) {
  const std::string prefs = "/tmp/loom-bench-prefs-" + std::to_string(getpid()) + ".json";
  std::vector<std::string> args = {LOOM_BINARY, "--headless", "--frames", "1", "--prefs", prefs, "--trace", "/dev/stdout"};
  if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
  for (auto _ : state) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    const pid_t pid = startProgram(args, out[1]);
    const bool started = pid > 0;
    close(out[1]);
    std::string trace;
    char chunk[4096];
    bool built = false;
    for (ssize_t n; started && !built && (n = read(out[0], chunk, sizeof chunk)) > 0;) {
      trace.append(chunk, static_cast<std::size_t>(n));
      built = trace.find("\"ev\":\"scene\"") != std::string::npos;
    }
    state.PauseTiming();
    while (read(out[0], chunk, sizeof chunk) > 0) {
    }
    close(out[0]);
    int status = 0;
    if (started) waitpid(pid, &status, 0);
    state.ResumeTiming();
    if (!started || !built || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not build its first scene and exit normally");
      break;
    }
  }
  // The preference file and the lock the program keeps beside it.
  for (const std::string& made : {prefs, prefs + ".lock"}) std::remove(made.c_str());
}

void BM_ColdStartFirstFrame(benchmark::State& state) { coldStart(state, ""); }
void BM_ColdStartFirstFrame_LoadingScreen(benchmark::State& state) { coldStart(state, scenes::Loading); }
BENCHMARK(BM_ColdStartFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ColdStartFirstFrame_LoadingScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// One pair of cases per hand-made level scene the program registers, and for the first endless
// carpets (generated when their scene is built, so the build includes making their row).
const bool registered = [] {
  app::registerScenes();
  std::vector<int> levels;
  for (const LevelRow& row : levelRoster()) levels.push_back(row.level);
  for (int i = 0; i < 3; ++i) levels.push_back(firstEndlessLevel() + i);
  for (const int level : levels) {
    if (!eng::SceneRegistry::has(scenes::levelScene(level))) continue;
    for (bool cached : {true, false}) {
      const std::string name = "BM_LevelSceneBuild/level:" + std::to_string(level) + "/cached:" + (cached ? "1" : "0");
      benchmark::RegisterBenchmark(name.c_str(), [level, cached](benchmark::State& s) { levelSceneBuild(s, level, cached); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  return true;
}();

}  // namespace
}  // namespace loom::bench
