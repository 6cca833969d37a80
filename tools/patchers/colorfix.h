// colorfix: registers the machine-wide DirectDraw entries that fix 8-bit full-screen colours.
#pragma once

namespace patchers {

// Runs the whole tool and returns its process exit code.
int runColorfix();

}  // namespace patchers
