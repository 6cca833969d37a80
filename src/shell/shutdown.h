// The single exit path of the game.
#pragma once

namespace shell {

// Closes the display, deletes the temp file and a temporary demo, closes the
// archive, removes the drivers, releases every bitmap and sample, shuts
// Allegro down and ends the process with exit code 0.
[[noreturn]] void shutDown();

}  // namespace shell
