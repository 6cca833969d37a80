// blankfix: registers the per-user compatibility layer that lets full-screen mode activate.
#pragma once

namespace patchers {

// Runs the whole tool and returns its process exit code.
int runBlankfix();

}  // namespace patchers
