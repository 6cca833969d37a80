// Shut down: the one way out of the game, in a fixed order.
#include "shell/shutdown.h"

#include "audio/samples.h"
#include "input/demo.h"
#include "levels/layers.h"
#include "platform/system.h"
#include "render/bitmaps.h"
#include "render/sidebars.h"
#include "render/text.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/system_images.h"

namespace shell {
namespace {

// Every bitmap, image, sprite, tile and sample the game holds.
void releaseGameData() {
  render::releaseBitmaps();
  resources::releaseSystemImages();
  render::releaseFont();
  render::releaseSidebarImages();
  resources::releaseCatalogues();
  levels::releaseLayerMaps();
  audio::releaseSamples();
}

}  // namespace

void shutDown() {
  platform::closeDisplay();
  resources::deleteTempFile();
  input::discardTemporaryRecording();
  resources::closeMainArchive();
  platform::removeInputDrivers();
  releaseGameData();
  platform::shutDownAllegro();
  platform::exitProcess(0);
}

}  // namespace shell
