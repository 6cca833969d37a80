// The colorfix Windows program: a GUI entry point that reads no command line and runs the tool.
#include <windows.h>

#include "colorfix.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return patchers::runColorfix(); }
