#include <benchmark/benchmark.h>

#include "platform/freed_memory.h"

int main(int argc, char** argv) {
  eng::giveLargeBlocksBackAtOnce();  // as the program does, so that builds cost what they cost there
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
