// The kiv entry point: the game reads no command line.
#include <allegro.h>

#include "shell/startup.h"

int main() { shell::startUp(); }
END_OF_MAIN()
