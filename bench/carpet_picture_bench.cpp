// A level's carpet picture, hand-made against generated: hand-made designs of each family at
// 900 x 1240 (about every level's size), and the generated designs of the first endless levels, one outline each (the
// arg is the design or the seed). Building a generated level should cost no more than 1.2 times a
// hand-made one; the picture is the part of the build that differs.
#include <benchmark/benchmark.h>

#include "art/carpet.h"
#include "art/carpet_design.h"

namespace loom::bench {
namespace {

void BM_CarpetPicture_HandMade(benchmark::State& state) {
  const int design = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(art::carpet(design, 900, 1240).rgba.data());
}
BENCHMARK(BM_CarpetPicture_HandMade)->ArgName("design")->Arg(1)->Arg(11)->Arg(15)->Arg(20)->Arg(24)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CarpetPicture_Generated(benchmark::State& state) {
  const art::CarpetDesign d = art::carpetDesignFor(static_cast<std::uint32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(art::carpet(d).rgba.data());
}
// Rectangle, modern rectangle, star, modern runner, round, oval, hide, runner.
BENCHMARK(BM_CarpetPicture_Generated)->ArgName("seed")->Arg(25)->Arg(26)->Arg(27)->Arg(29)->Arg(30)->Arg(31)->Arg(33)->Arg(35)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace loom::bench
