// Peak memory of whole runs: the program started headless as a fresh process, its peak resident
// set read from the kernel's account of the child when it ends (wait4). Level 1 played by the
// bot to its end, and the whole game played by the bot from the main menu.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "program_run.h"

namespace loom::bench {
namespace {

void peakMemory(benchmark::State& state, std::vector<std::string> run) {
  const std::string prefs = "/tmp/loom-bench-memory-" + std::to_string(getpid()) + ".json";
  std::vector<std::string> args = {LOOM_BINARY, "--headless", "--autoplay", "--prefs", prefs};
  args.insert(args.end(), run.begin(), run.end());
  long peakKiB = 0;
  for (auto _ : state) {
    std::remove(prefs.c_str());  // every run starts as a first start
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
}

void BM_PeakMemory_Level1(benchmark::State& state) {
  peakMemory(state, {"--scene", scenes::levelScene(1), "--seconds", "120"});
}
void BM_PeakMemory_WholeGame(benchmark::State& state) {
  peakMemory(state, {"--ads", "fill", "--seconds", "2400"});
}
BENCHMARK(BM_PeakMemory_Level1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PeakMemory_WholeGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace loom::bench
