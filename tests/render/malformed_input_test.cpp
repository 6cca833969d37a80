// A screen shake a level script has raised without end still gives a defined offset.
#include <gtest/gtest.h>

#include "levels/housekeeping.h"
#include "render/present.h"
#include "shell/random_table.h"

namespace {

TEST(ScreenShakeInput, AnAmplitudeBeyondTheIntegersStaysDefined) {
  // A script record adding 999 to the shake, run 65536 times in one tick, passes 2^31 in the second.
  for (float amplitude : {3.0e9f, 1.0e30f}) {
    shell::randomTable.entries[1] = -7;
    shell::resetRandomCursors();
    levels::screenShake.amplitude = amplitude;
    const int offset = render::screenShakeOffset(0);
    EXPECT_LT(offset, 0);
    EXPECT_GE(offset, -4 * (1 << 28));
  }
  levels::screenShake.amplitude = 0.0f;
}

}  // namespace
