// kivbench: every benchmark of the engine in one program, run in a headless world of its own.
#include <benchmark/benchmark.h>

#include "bench_world.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kivbench::startWorld();
  benchmark::RunSpecifiedBenchmarks();
  kivbench::leaveWorld();
  benchmark::Shutdown();
  return 0;
}
