// kivreplay's own replay of the weave demo over the whole of level A, as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_world.h"

namespace kivbench {
namespace {

using Clock = std::chrono::steady_clock;

void replayWholeStage(benchmark::State& state) {
  double wall = 0;
  long long ticks = 0;
  for (auto _ : state) {
    const Clock::time_point from = Clock::now();
    ticks += replayWeaveTo(-1);
    wall += std::chrono::duration<double>(Clock::now() - from).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ticks"] = static_cast<double>(ticks) / n;
  state.counters["x_real_time"] = static_cast<double>(ticks) / kTicksPerSecond / wall;
}
BENCHMARK(replayWholeStage)->Name("kivreplay/level_A_weave")->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace kivbench
