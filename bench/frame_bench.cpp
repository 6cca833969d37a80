// Frame benchmarks: one drawn game frame of the worst case and of the busy weave moment, and the
// presentation of the play-field in every screen mode and doubling look.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_world.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/present.h"
#include "things/draw_order.h"

namespace kivbench {
namespace {

// The game rebuilds the draw order before a frame whenever a thing came or
// went, which in busy play is every frame: the rebuild counts as frame work.
void drawFrame() {
  things::rebuildDrawOrder();
  render::drawGameFrame();
}

void frameWorstCase(benchmark::State& state) {
  useWorstCase();
  for (auto _ : state) drawFrame();
  state.counters["things"] = liveThings();
  state.counters["bullets"] = liveBullets();
}
BENCHMARK(frameWorstCase)->Name("frame/worst_case")->Unit(benchmark::kMicrosecond);

void frameBusyWeave(benchmark::State& state) {
  replayWeaveTo(busiestWeaveTick());
  for (auto _ : state) drawFrame();
  state.counters["things"] = liveThings();
  state.counters["bullets"] = liveBullets();
}
BENCHMARK(frameBusyWeave)->Name("frame/busy_weave")->Unit(benchmark::kMicrosecond);

// present/<mode>/<look>: the worst case's frame put on a memory screen of the mode's size.
void present(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const int look = static_cast<int>(state.range(1));
  useWorstCase();
  drawFrame();
  openScreen(mode, look);
  for (auto _ : state) render::presentFrame();
  state.SetLabel(std::string(render::kScreenModeLabels[mode]) + ", " + render::kScalingEffectLabels[look]);
}

void presentCases(benchmark::internal::Benchmark* b) {
  using namespace render;
  const int unscaled[] = {screenModeNumber(ScreenMode::full640), screenModeNumber(ScreenMode::window400)};
  const int doubled[] = {screenModeNumber(ScreenMode::full800), screenModeNumber(ScreenMode::window800),
                         screenModeNumber(ScreenMode::monitorTurnedCcw),
                         screenModeNumber(ScreenMode::monitorTurnedCw)};
  for (int mode : unscaled) b->Args({mode, effectNumber(ScalingEffect::off)});
  for (int mode : doubled) {
    for (int look = 0; look < kScalingEffectCount; ++look) b->Args({mode, look});
  }
}
BENCHMARK(present)->Name("present")->Apply(presentCases)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kivbench
