// Start-up in its fixed order, and the loading of the game's data.
#include "shell/startup.h"

#include <allegro.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "audio/sound_device.h"
#include "frontend/flow.h"
#include "input/controls.h"
#include "platform/display.h"
#include "platform/process.h"
#include "platform/system.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/sidebars.h"
#include "render/text.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/definitions.h"
#include "resources/png.h"
#include "resources/sound_catalogue.h"
#include "resources/sprites.h"
#include "resources/system_images.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/errors.h"
#include "shell/game_state.h"
#include "shell/random_table.h"
#include "shell/timing.h"

namespace shell {
namespace {

// SIGTERM and SIGINT ask the game to quit, as the close button does, so it
// leaves through shut down. The library installs handlers of its own while it
// starts, which shut it down from inside the signal and can end in an abort:
// the signals are held back until ours replace them.
void installQuitSignals() {
  static const char* removeOnSecondSignal[] = {resources::tempFileName(), nullptr};
  platform::installQuitSignals(&loopFlags.quitRequested, removeOnSecondSignal);
}

// A busy X server now and then refuses a new client for a moment; the library's start is tried again
// before the game gives up. With no system driver there is no message box to show, so the reason goes to
// the standard error stream and the process ends with exit code 1 (the library's timer would otherwise be
// installed on a system that never started).
constexpr int kSystemStartAttempts = 5;
constexpr int kHeadlessColourDepth = 8;
constexpr int kSystemStartRetryMs = 200;

void startLibrary() {
  for (int attempt = 1; attempt <= kSystemStartAttempts; ++attempt) {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) == 0) return;
    if (attempt < kSystemStartAttempts) std::this_thread::sleep_for(std::chrono::milliseconds(kSystemStartRetryMs));
  }
  std::fprintf(stderr, "kiv: the display could not be opened%s%s\n", allegro_error[0] ? ": " : "",
               allegro_error);
  std::exit(1);
}

void installDevices() {
  startLibrary();
  install_timer();
  install_keyboard();
  install_mouse();
}

void readSettingsFiles(settings::ControlMethod detectedControlMethod) {
  settings::defaultSettings();
  if (settings::loadSettings() == settings::kNotLoaded) {
    settings::options.screenMode = render::screenModeNumber(render::ScreenMode::automatic);
    settings::setControlMethod(detectedControlMethod);
  }
  settings::defaultExtras();
  settings::loadExtras();
}

void loadCatalogues() {
  resources::emptySpriteCatalogue();
  resources::emptyTiles();
  resources::loadSpriteCatalogue("data/sprite.dat", 0);
  resources::sprites.globalCount = resources::countSprites();
  resources::emptySampleSlots();
  resources::loadSoundCatalogue(resources::kGlobalSampleTag);
}

}  // namespace

void initialiseGameData() {
  seedGeneralGenerator();
  loadRandomTable();
  render::displayState.switchInRedraw = 0;
  // A quit signal that came during start-up still ends the game at its first tick.
  loopFlags.quitRequested = platform::quitSignalReceived() ? 1 : 0;
  settings::extras.simulateLag = 1;
  resources::registerPngFileType();
  scores::readScoreTables();
  resetTickCounters();
  installTickInterrupt(kLogicRate);
  render::loadFont();
  resources::loadCursor();
  render::loadGamePalette();
  render::clearPlayArea();
  render::buildColourTables();
  render::createBitmaps();
  resources::loadShipAndSystemImages();
  render::loadSidebarOverlay();
  loadCatalogues();
  resources::loadDefinitionTables();
}

namespace {

// The joystick probe, the settings files and sound, in their order.
void readSettingsAndStartSound() {
  settings::setControlMethod(settings::ControlMethod::keyboard);
  const settings::ControlMethod detected = input::joystickSetUp();
  readSettingsFiles(detected);
  audio::startSound();
}

void openArchives() {
  resources::openMainArchive();
  resources::openPatchArchive();
}

}  // namespace

void startUp() {
  platform::holdQuitSignals();
  installDevices();
  installQuitSignals();
  readSettingsAndStartSound();
  if (render::setDisplayMode(render::FallbackPolicy::fallBack, settings::options.screenMode) != 0)
    fatalError(fatal::graphicsMode, platform::displayError());
  openArchives();
  render::applyWindowIcon();
  initialiseGameData();
  frontend::runFrontEnd(frontend::Screen::intro);
}

void startUpHeadless() {
  platform::setHeadless(true);
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(kHeadlessColourDepth);
  readSettingsAndStartSound();
  openArchives();
  initialiseGameData();
}

}  // namespace shell
