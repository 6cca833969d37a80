// The window scale from kiv.cfg and KIV_SCALE: accepted values, "auto", and the variable over the file.
#include "render/window_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/screen_layout.h"
#include "support/test_env.h"

namespace {

constexpr int kAuto = platform::kAutomaticScale;

// The whole text must be plain digits from 1 to 16: 17 is one past the limit, and "2x", "+2" and
// "1.5" must not be cut down to their leading number. The twenty nines overflow an int and must
// give auto, not a wrapped value.
TEST(WindowScaleText, WholeNumbersFromOneToTheLimitOtherwiseAuto) {
  const struct {
    const char* text;
    int scale;
  } cases[] = {{"1", 1},      {"2", 2},        {"16", 16},     {"17", kAuto},
               {"0", kAuto},  {"auto", kAuto}, {"", kAuto},    {"-1", kAuto},
               {"2x", kAuto}, {"+2", kAuto},   {"1.5", kAuto}, {"99999999999999999999", kAuto}};
  for (const auto& c : cases) EXPECT_EQ(render::parseWindowScale(c.text), c.scale) << c.text;
}

TEST(WindowSettings, TheFileThenTheVariable) {
  testenv::WorkDir dir;
  // A value inherited from the shell would hide the missing-file case.
  unsetenv(render::kScaleVariable);
  render::loadWindowSettings();
  EXPECT_EQ(render::requestedWindowScale(), kAuto);  // no file

  testenv::writeText(render::kDisplaySettingsFileName, "# window\n  scale =  3  \nother = 5\n");
  render::loadWindowSettings();
  EXPECT_EQ(render::requestedWindowScale(), 3);

  setenv(render::kScaleVariable, "2", 1);
  render::loadWindowSettings();
  EXPECT_EQ(render::requestedWindowScale(), 2);

  // The file still says 3, so auto here means an empty variable overrides it too.
  setenv(render::kScaleVariable, "", 1);  // set but empty: auto
  render::loadWindowSettings();
  EXPECT_EQ(render::requestedWindowScale(), kAuto);
  unsetenv(render::kScaleVariable);
}

}  // namespace
