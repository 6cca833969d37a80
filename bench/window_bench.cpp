// The scaled window's present against the library's stretch: the mode's 800x600 8-bit screen shown at x2
// and x3 on 32-bit pixels, beside stretch_blit of the same screen to the same size (8-bit, as the library
// only stretches within one depth).
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench_world.h"
#include "platform/scaled_screen.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/frame.h"
#include "things/draw_order.h"

namespace kivbench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kModeWidth = 800;
constexpr int kModeHeight = 600;
constexpr int kFieldLeft = 120;

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The worst case's frame, doubled onto an 800x600 screen as the window mode shows it.
BITMAP* modeScreen() {
  useWorstCase();
  things::rebuildDrawOrder();
  render::drawGameFrame();
  BITMAP* picture = create_bitmap_ex(8, kModeWidth, kModeHeight);
  clear_to_color(picture, render::colour::fill);
  stretch_blit(render::bitmaps.playField, picture, 0, 0, render::kPlayFieldWidth, render::kPlayFieldHeight,
               kFieldLeft, 0, 2 * render::kPlayFieldWidth, 2 * render::kPlayFieldHeight);
  return picture;
}

// scaled_window/<scale>: platform::scalePicture into a 32-bit bitmap of the
// scaled size; in the same iterations stretch_blit of the same screen to an
// 8-bit bitmap of that size. ratio = ours / stretch_blit.
void scaledWindow(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  BITMAP* picture = modeScreen();
  BITMAP* window = create_bitmap_ex(32, kModeWidth * scale, kModeHeight * scale);
  BITMAP* stretched = create_bitmap_ex(8, kModeWidth * scale, kModeHeight * scale);
  uint32_t colours[platform::kPaletteEntries];
  for (int i = 0; i < platform::kPaletteEntries; ++i) colours[i] = 0xFF000000u | (i * 0x010101u);
  double ours = 0, library = 0;
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    platform::scalePicture(picture, colours, scale, window, 0, 0);
    const Clock::time_point b = Clock::now();
    stretch_blit(picture, stretched, 0, 0, kModeWidth, kModeHeight, 0, 0, kModeWidth * scale, kModeHeight * scale);
    const Clock::time_point c = Clock::now();
    benchmark::DoNotOptimize(window->line[0][0]);
    benchmark::DoNotOptimize(stretched->line[0][0]);
    ours += seconds(a, b);
    library += seconds(b, c);
    state.SetIterationTime(seconds(a, b));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["stretch_blit_us"] = library / n * 1e6;
  state.counters["ratio"] = library > 0 ? ours / library : 0;
  destroy_bitmap(stretched);
  destroy_bitmap(window);
  destroy_bitmap(picture);
}
BENCHMARK(scaledWindow)->Name("scaled_window")->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kivbench
