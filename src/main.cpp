// The kiv entry point: the game reads no command line; installed, it plays in the user's data folder.
#include <allegro.h>

#include "platform/data_folder.h"
#include "shell/startup.h"

int main() {
  platform::enterDataFolder();
  shell::startUp();
}
END_OF_MAIN()
