// The way back from every game, demo, intro and abandoned set-up: tables saved, menu look restored, next
// screen.
#pragma once

#include "frontend/flow.h"

namespace frontend {

constexpr char kMenuSidebarPath[] = "png/system/sidebar_menu1.png";

// Where the way back leads: the title screen unless the game ran out of
// lives (and was no demo playback); then the high-score entry after a normal
// game, "Select a level" in result mode after a single-level or BOSS run.
Screen frontEndDestination();

// Screen::returnToFrontEnd.
void returnToFrontEnd();

}  // namespace frontend
