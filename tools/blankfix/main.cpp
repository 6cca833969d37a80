// The blankfix Windows program: a GUI entry point that reads no command line and runs the tool.
#include <windows.h>

#include "blankfix.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return patchers::runBlankfix(); }
