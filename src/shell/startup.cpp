// Start-up in its fixed order, and the loading of the game's data.
#include "shell/startup.h"

#include <allegro.h>

#include "resources/archive.h"
#include "resources/definitions.h"
#include "scores/settings.h"
#include "shell/random_table.h"
#include "shell/shutdown.h"

namespace shell {

void initialiseGameData() {
  loadRandomTable();
  resources::loadDefinitionTables();
}

void startUp() {
  install_allegro(SYSTEM_AUTODETECT, &errno, atexit);
  install_timer();
  install_keyboard();
  install_mouse();
  scores::defaultSettings();
  if (scores::loadSettings() == scores::kNotLoaded) {
    scores::settings.screenMode = scores::kAutomaticScreenMode;
  }
  scores::defaultExtras();
  scores::loadExtras();
  resources::openMainArchive();
  resources::openPatchArchive();
  initialiseGameData();
  shutDown();
}

}  // namespace shell
