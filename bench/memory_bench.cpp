// Peak memory of whole runs: the program started headless as a fresh process, its peak resident
// set read from the kernel's account of the child when it ends (wait4). Level 1, level 24 and the
// first endless carpet played by the bot to their end, the whole game played by the bot from the
// main menu, and the collection of every carpet paged through with a card shared.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/generated_rows.h"
#include "core/level_roster.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "program_run.h"

namespace loom::bench {
namespace {

// The program's peak memory over `run`, from a first start or from the preference file
// `startPrefs`; cards it shares go to a folder of its own, removed at the end.
void peakMemory(benchmark::State& state, std::vector<std::string> run, const std::string& startPrefs = {}) {
  const std::string prefs = "/tmp/loom-bench-memory-" + std::to_string(getpid()) + ".json";
  const std::string cards = "/tmp/loom-bench-cards-" + std::to_string(getpid());
  std::vector<std::string> args = {LOOM_BINARY, "--headless", "--prefs", prefs, "--share-dir", cards};
  args.insert(args.end(), run.begin(), run.end());
  long peakKiB = 0;
  for (auto _ : state) {
    std::remove(prefs.c_str());  // every run starts as the first, or from the same file
    if (!startPrefs.empty()) std::ofstream(prefs) << startPrefs;
    const pid_t pid = startProgram(args);
    int status = 0;
    rusage usage{};
    if (pid <= 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not run to its end and exit normally");
      break;
    }
    peakKiB = std::max(peakKiB, usage.ru_maxrss);
  }
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
  for (const std::string& made : {prefs, prefs + ".lock"}) std::remove(made.c_str());
  std::filesystem::remove_all(cards);
}

void BM_PeakMemory_Level1(benchmark::State& state) {
  peakMemory(state, {"--autoplay", "--scene", scenes::levelScene(1), "--seconds", "120"});
}
void BM_PeakMemory_Level24(benchmark::State& state) {
  peakMemory(state, {"--scene", scenes::levelScene(levelRoster().back().level), "--seconds", "120"});
}
void BM_PeakMemory_FirstEndless(benchmark::State& state) {
  peakMemory(state, {"--scene", scenes::levelScene(firstEndlessLevel()), "--seconds", "120"});
}
void BM_PeakMemory_WholeGame(benchmark::State& state) {
  peakMemory(state, {"--autoplay", "--ads", "fill", "--seconds", "2400"});
}
// The collection with every carpet of the roster cleaned: its pages turned to the last and
// back, a card's before and after opened and its card shared.
void BM_PeakMemory_Collection(benchmark::State& state) {
  nlohmann::json prefs{{"Privacy", 1}};
  for (const LevelRow& row : levelRoster()) prefs[keys::levelKey(row.level)] = row.level;
  const std::string script = "/tmp/loom-bench-collection-" + std::to_string(getpid()) + ".jsonl";
  {
    std::ofstream lines(script);
    double t = 0.3;
    const std::size_t pages = (levelRoster().size() + 5) / 6;
    for (std::size_t i = 1; i < pages; ++i, t += 0.3) lines << R"({"type":"click","object":"NextPageBtn","t":)" << t << "}\n";
    for (std::size_t i = 1; i < pages; ++i, t += 0.3) lines << R"({"type":"click","object":"PreviousPageBtn","t":)" << t << "}\n";
    lines << R"({"type":"click","object":"CollectionCard1","t":)" << t << "}\n";
    lines << R"({"type":"click","object":"ShareButton","t":)" << t + 0.5 << "}\n";
  }
  peakMemory(state, {"--scene", "CollectionScene", "--input", script, "--seconds", "8"}, prefs.dump());
  std::remove(script.c_str());
}
BENCHMARK(BM_PeakMemory_Level1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PeakMemory_Level24)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PeakMemory_FirstEndless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PeakMemory_WholeGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PeakMemory_Collection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace loom::bench
