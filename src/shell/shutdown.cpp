// Shut down: the one way out of the game, in a fixed order.
#include "shell/shutdown.h"

#include "platform/system.h"
#include "resources/archive.h"

namespace shell {

void shutDown() {
  platform::closeDisplay();
  resources::deleteTempFile();
  // A temporary demo recording is discarded here once demos exist.
  resources::closeMainArchive();
  platform::removeInputDrivers();
  // Bitmaps, catalogues, layers and samples are released here by their owners.
  platform::shutDownAllegro();
  platform::exitProcess(0);
}

}  // namespace shell
