// Start-up benchmarks: the archive, the colour tables, the catalogues and definition tables, the whole
// game data to the first presented frame, and one load of level A.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "levels/level_loader.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/present.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/definitions.h"
#include "resources/sound_catalogue.h"
#include "resources/sprites.h"
#include "shell/startup.h"

namespace kivbench {
namespace {

void openArchive(benchmark::State& state) {
  for (auto _ : state) resources::openMainArchive();
}
BENCHMARK(openArchive)->Name("start_up/open_archive")->Unit(benchmark::kMicrosecond);

void colourTables(benchmark::State& state) {
  for (auto _ : state) render::buildColourTables();
}
BENCHMARK(colourTables)->Name("start_up/colour_tables")->Unit(benchmark::kMillisecond);

void spriteCatalogue(benchmark::State& state) {
  worldChanged();
  for (auto _ : state) {
    resources::emptySpriteCatalogue();
    resources::emptyTiles();
    resources::loadSpriteCatalogue("data/sprite.dat", 0);
    resources::sprites.globalCount = resources::countSprites();
  }
}
BENCHMARK(spriteCatalogue)->Name("start_up/sprite_catalogue")->Unit(benchmark::kMillisecond);

void soundCatalogue(benchmark::State& state) {
  worldChanged();
  for (auto _ : state) {
    resources::emptySampleSlots();
    resources::loadSoundCatalogue(resources::kGlobalSampleTag);
  }
}
BENCHMARK(soundCatalogue)->Name("start_up/sound_catalogue")->Unit(benchmark::kMillisecond);

void definitionTables(benchmark::State& state) {
  worldChanged();
  for (auto _ : state) resources::loadDefinitionTables();
}
BENCHMARK(definitionTables)->Name("start_up/definition_tables")->Unit(benchmark::kMillisecond);

// What start-up does after the devices and settings, in its order, up to the
// first frame on the screen (the memory screen stands in for the window).
void toFirstFrame(benchmark::State& state) {
  worldChanged();
  for (auto _ : state) {
    openScreen(render::screenModeNumber(render::ScreenMode::window800),
               render::effectNumber(render::ScalingEffect::horizontal));
    resources::openMainArchive();
    resources::openPatchArchive();
    shell::initialiseGameData();
    render::presentFrame();
  }
}
BENCHMARK(toFirstFrame)->Name("start_up/to_first_frame")->Unit(benchmark::kMillisecond);

void loadLevelA(benchmark::State& state) {
  worldChanged();
  for (auto _ : state) levels::loadLevel(kLevelA);
}
BENCHMARK(loadLevelA)->Name("load_level/A")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kivbench
