// Logic tick benchmarks: the constructed worst case on level A and a busy stretch of the weave demo.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_world.h"

namespace kivbench {
namespace {

// Ticks run from one restore of the worst case before it is restored again.
constexpr int kWorstCaseWindow = 30;
// The busy stretch: a second of play around the busiest tick of the weave run.
constexpr int kBusyWindow = kTicksPerSecond;
constexpr int kBusyLeadIn = kBusyWindow / 2;
constexpr int kBusyRepeats = 10;

// Live things and particles at the end of each timed window, averaged: the load stayed as built.
struct Load {
  double things = 0, bullets = 0, particles = 0;
  int windows = 0;
  void sample() {
    things += liveThings();
    bullets += liveBullets();
    particles += liveParticles();
    ++windows;
  }
  void report(benchmark::State& state) const {
    if (windows == 0) return;
    state.counters["things"] = things / windows;
    state.counters["bullets"] = bullets / windows;
    state.counters["particles"] = particles / windows;
  }
};

void tickWorstCase(benchmark::State& state) {
  Load load;
  bool ran = false;
  int sinceRestore = kWorstCaseWindow;
  for (auto _ : state) {
    if (sinceRestore == kWorstCaseWindow) {
      state.PauseTiming();
      if (ran) load.sample();
      useWorstCase();
      ran = true;
      sinceRestore = 0;
      state.ResumeTiming();
    }
    gameTick();
    ++sinceRestore;
  }
  if (ran) load.sample();
  load.report(state);
}
BENCHMARK(tickWorstCase)->Name("tick/worst_case")->Unit(benchmark::kMicrosecond);

long long busyStart() { return std::max(0LL, busiestWeaveTick() - kBusyLeadIn); }

void tickBusyWeave(benchmark::State& state) {
  const long long start = busyStart();
  Load load;
  bool ran = false;
  int sinceStart = kBusyWindow;
  for (auto _ : state) {
    if (sinceStart == kBusyWindow) {
      state.PauseTiming();
      if (ran) load.sample();
      replayWeaveTo(start);
      ran = true;
      sinceStart = 0;
      state.ResumeTiming();
    }
    replayTick();
    ++sinceStart;
  }
  if (ran) load.sample();
  load.report(state);
  state.counters["from_tick"] = static_cast<double>(start);
}
BENCHMARK(tickBusyWeave)
    ->Name("tick/busy_weave")
    ->Iterations(kBusyWindow* kBusyRepeats)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kivbench
