// The game's own pixel loops against the library calls they stand in for, timed side by side in the same
// iterations: `scale by two` against stretch_blit, the small-sprite masked copy against draw_sprite.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_world.h"
#include "render/bitmaps.h"
#include "render/display.h"
#include "render/draw_ops.h"
#include "render/frame.h"
#include "render/scale.h"
#include "things/draw_order.h"

namespace kivbench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDoubledWidth = 2 * render::kPlayFieldWidth;
constexpr int kDoubledHeight = 2 * render::kPlayFieldHeight;
constexpr int kSpriteDraws = 1024;  // draws per timed batch
constexpr int kClipMargin = 6;      // draws reach this far past the field's edges
constexpr int kTransparentEvery = 3;

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Both sides' times: the reported time is ours, the counters give the
// library's time and our time as a fraction of it.
struct SideBySide {
  double ours = 0, library = 0;
  void report(benchmark::State& state, const char* libraryName) const {
    const double n = static_cast<double>(state.iterations());
    state.counters[std::string(libraryName) + "_us"] = library / n * 1e6;
    state.counters["ratio"] = library > 0 ? ours / library : 0;
  }
};

// scale_by_two/<look>: the worst case's frame doubled with the look, against
// stretch_blit of the same 280x300 into a 560x600 memory bitmap.
void scaleByTwo(benchmark::State& state) {
  const int look = static_cast<int>(state.range(0));
  useWorstCase();
  things::rebuildDrawOrder();
  render::drawGameFrame();
  BITMAP* stretched = create_bitmap_ex(8, kDoubledWidth, kDoubledHeight);
  SideBySide times;
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    render::scaleByTwo(render::bitmaps.playField, render::bitmaps.scaledPlayField, look);
    const Clock::time_point b = Clock::now();
    stretch_blit(render::bitmaps.playField, stretched, 0, 0, render::kPlayFieldWidth,
                 render::kPlayFieldHeight, 0, 0, kDoubledWidth, kDoubledHeight);
    const Clock::time_point c = Clock::now();
    times.ours += seconds(a, b);
    times.library += seconds(b, c);
    state.SetIterationTime(seconds(a, b));
  }
  destroy_bitmap(stretched);
  times.report(state, "stretch_blit");
  state.SetLabel(render::kScalingEffectLabels[look]);
}
BENCHMARK(scaleByTwo)
    ->Name("scale_by_two")
    ->Arg(render::effectNumber(render::ScalingEffect::horizontal))
    ->Arg(render::effectNumber(render::ScalingEffect::vertical))
    ->Arg(render::effectNumber(render::ScalingEffect::smooth))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A w x h sprite with every third pixel transparent, the rest of many colours.
BITMAP* spriteOf(int w, int h) {
  BITMAP* sprite = create_bitmap_ex(8, w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int n = y * w + x;
      putpixel(sprite, x, y, n % kTransparentEvery == 0 ? 0 : 1 + n % 250);
    }
  }
  return sprite;
}

// Where draw n of a batch lands: spread over the field and a little past its edges.
int drawX(int n) { return n * 37 % (render::kPlayFieldWidth + 2 * kClipMargin) - kClipMargin; }
int drawY(int n) { return n * 53 % (render::kPlayFieldHeight + 2 * kClipMargin) - kClipMargin; }

// small_sprite/<w>/<h>: batches of masked copies against draw_sprite of the same sprite at the same places.
void smallSprite(benchmark::State& state) {
  BITMAP* sprite = spriteOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  BITMAP* target = render::bitmaps.playField;
  SideBySide times;
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    for (int n = 0; n < kSpriteDraws; ++n) render::maskedCopy(target, sprite, drawX(n), drawY(n));
    const Clock::time_point b = Clock::now();
    for (int n = 0; n < kSpriteDraws; ++n) draw_sprite(target, sprite, drawX(n), drawY(n));
    const Clock::time_point c = Clock::now();
    times.ours += seconds(a, b);
    times.library += seconds(b, c);
    state.SetIterationTime(seconds(a, b));
  }
  destroy_bitmap(sprite);
  times.report(state, "draw_sprite");
  state.SetItemsProcessed(state.iterations() * kSpriteDraws);
}
BENCHMARK(smallSprite)
    ->Name("small_sprite")
    ->Args({2, 2})
    ->Args({4, 4})
    ->Args({6, 6})
    ->Args({8, 8})
    ->Args({4, 16})
    ->Args({16, 4})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kivbench
