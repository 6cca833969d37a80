// Setting the display mode: the fallback chain and its policies, the field offsets and clearing the play
// area.
#include <allegro.h>
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace {

using namespace render;
using rendertest::FakeDisplay;
using rendertest::requestOf;
using D = platform::DisplayDriver;

TEST(SetDisplayMode, EveryModeGetsItsOffsets) {
  struct Case {
    int mode;
    int x;
    int y;
  } cases[] = {{0, 120, 0}, {1, 180, 90}, {2, 120, 0}, {3, 60, 0}, {4, 260, 150}, {5, 260, 150}};
  // The offsets centre the field. On 800 x 600 the doubled field gives (800 - 560) / 2 = 120. Mode
  // 1, at 640 x 480, shows it single: (640 - 280) / 2 = 180 and (480 - 300) / 2 = 90.
  for (const Case& c : cases) {
    // The fake accepts nothing but this mode's own request, so success after a single request
    // means that no fallback took part.
    FakeDisplay display({requestOf(c.mode)});
    EXPECT_EQ(setDisplayMode(FallbackPolicy::reportFailure, c.mode), 0) << c.mode;
    EXPECT_EQ(displayState.fieldOffsetX, c.x) << c.mode;
    EXPECT_EQ(displayState.fieldOffsetY, c.y) << c.mode;
    EXPECT_EQ(settings::options.screenMode, c.mode);
    EXPECT_EQ(rendertest::requestedModes().size(), 1u);
  }
}

TEST(SetDisplayMode, FallbackChainRecordsTheModeThatWorked) {
  // Only a window of 800 x 600 can be opened. Mode 3 is refused, and the chain must then record
  // mode 2 and use its offsets, not those of the mode asked for.
  FakeDisplay display({{D::windowed, 800, 600}});
  settings::options.screenMode = 3;
  EXPECT_EQ(setDisplayMode(FallbackPolicy::fallBack, 3), 0);
  EXPECT_EQ(settings::options.screenMode, 2);
  EXPECT_EQ(displayState.fieldOffsetX, 120);
  EXPECT_EQ(displayState.fieldOffsetY, 0);

  // An unknown mode goes straight to the chain, whatever the policy.
  rendertest::acceptedModes() = {{D::automatic, 640, 480}};
  // The log still holds the attempts made above, and the comparison below needs only the new ones.
  rendertest::requestedModes().clear();
  EXPECT_EQ(setDisplayMode(FallbackPolicy::reportFailure, -1), 0);
  EXPECT_EQ(settings::options.screenMode, 1);
  // The chain stops at the first mode that opens, so the 400 x 300 window at its end is not tried.
  const std::vector<rendertest::Request> tried = {
      {D::windowed, 800, 600}, {D::automatic, 800, 600}, {D::automatic, 640, 480}};
  EXPECT_EQ(rendertest::requestedModes(), tried);
}

TEST(SetDisplayMode, ReportedFailureChangesNothingAndAnEmptyChainFails) {
  FakeDisplay display;
  // Opens a working mode first, so that there is a screen mode and an offset for the failed call
  // to leave alone.
  FakeDisplay::open(3);
  const int x = displayState.fieldOffsetX;
  rendertest::acceptedModes() = {{D::windowed, 800, 600}};
  rendertest::requestedModes().clear();
  // The fake would accept the chain's first entry, so the single request shows that this policy
  // does not go on to the chain.
  EXPECT_EQ(setDisplayMode(FallbackPolicy::reportFailure, 4), -1);
  EXPECT_EQ(rendertest::requestedModes().size(), 1u);
  EXPECT_EQ(settings::options.screenMode, 3);
  EXPECT_EQ(displayState.fieldOffsetX, x);

  rendertest::acceptedModes().clear();
  rendertest::requestedModes().clear();
  EXPECT_EQ(setDisplayMode(FallbackPolicy::fallBack, 0), -1);
  // The first entry is mode 0's own request and the other four are the whole chain. Only when all
  // of them are refused does the call return -1.
  const std::vector<rendertest::Request> tried = {{D::fullScreen, 800, 600},
                                                  {D::windowed, 800, 600},
                                                  {D::automatic, 800, 600},
                                                  {D::automatic, 640, 480},
                                                  {D::windowed, 400, 300}};
  EXPECT_EQ(rendertest::requestedModes(), tried);
}

TEST(SetDisplayMode, AppliesTheGamePaletteAndCountsTheDisplayExclusive) {
  FakeDisplay display;
  rendertest::greyPalette(colourTables.palette);
  // Puts another palette on the display first, so a match afterwards can only come from opening
  // the mode.
  set_palette_range(default_palette, 0, 255, FALSE);
  FakeDisplay::open(2);
  EXPECT_TRUE(rendertest::hardwarePaletteIs(colourTables.palette));
  EXPECT_EQ(displayState.exclusive, 1);
}

TEST(ClearPlayArea, FillsTheFieldAreaOrTheWholeRotatedScreen) {
  FakeDisplay display;
  FakeDisplay::open(3);
  FakeDisplay::open(2);  // a mode change clears the new mode's area
  // x 100 lies left of mode 2's field, which starts at 120, and stays 0. x 660 lies inside it and
  // gets the opaque black 16.
  EXPECT_EQ(getpixel(screen, 100, 300), 0);
  EXPECT_EQ(getpixel(screen, 660, 300), 16);
  // Colour 9 is one the clearing does not use, so each pixel still showing it was left untouched.
  clear_to_color(screen, 9);
  clearPlayArea();
  // Corners are inclusive: (120, 0)-(680, 600).
  EXPECT_EQ(getpixel(screen, 119, 300), 9);
  EXPECT_EQ(getpixel(screen, 120, 0), 16);
  // The corner's y of 600 is one past the last screen row, so 599 is the lowest row that can be
  // read.
  EXPECT_EQ(getpixel(screen, 680, 599), 16);
  EXPECT_EQ(getpixel(screen, 681, 300), 9);

  FakeDisplay::open(3);
  clear_to_color(screen, 9);
  clearPlayArea();
  EXPECT_EQ(getpixel(screen, 59, 10), 9);
  EXPECT_EQ(getpixel(screen, 60, 10), 16);
  EXPECT_EQ(getpixel(screen, 340, 299), 16);
  EXPECT_EQ(getpixel(screen, 341, 10), 9);

  FakeDisplay::open(5);
  clear_to_color(screen, 9);
  clearPlayArea();
  // This mode is cleared to colour 0 over the whole screen, corners included, where the other two
  // get 16 inside the field only.
  EXPECT_EQ(getpixel(screen, 0, 0), 0);
  EXPECT_EQ(getpixel(screen, 799, 599), 0);
}

TEST(DisplayHooks, CloseButtonOnlyRequestsQuitAndSwitchInIsFinishedOnTheNextFrame) {
  FakeDisplay display;
  FakeDisplay::open(3);
  shell::loopFlags.quitRequested = 0;
  closeButtonHandler();
  EXPECT_EQ(shell::loopFlags.quitRequested, 1);
  shell::loopFlags.quitRequested = 0;

  rendertest::greyPalette(colourTables.palette);
  set_palette_range(default_palette, 0, 255, FALSE);
  displayState.switchInRedraw = 0;
  // Ticks that have piled up must survive the handler and be dropped by serviceDisplaySwitch, so
  // the game does not rush to catch up after the switch.
  shell::clock.pendingTicks = 5;
  clear_to_color(screen, 9);
  switchInHandler();
  EXPECT_EQ(shell::clock.pendingTicks, 5);  // the handler itself only raises flags
  EXPECT_EQ(displayState.switchInRedraw, 1);
  serviceDisplaySwitch();
  EXPECT_EQ(shell::clock.pendingTicks, 0);
  EXPECT_EQ(getpixel(screen, 100, 100), 16);
  EXPECT_TRUE(rendertest::hardwarePaletteIs(colourTables.palette));
}

TEST(PaletteRefresh, SendsThePaletteEvery240TicksOnAnExclusiveDisplay) {
  rendertest::greyPalette(colourTables.palette);
  struct Case {
    int exclusive;
    uint32_t tick;
    // 480 is twice 240 and 0 counts as due as well; 241 is one tick late. The last row is due but
    // the display is not exclusive, so nothing is sent.
    bool sent;
  } cases[] = {{1, 480, true}, {1, 0, true}, {1, 241, false}, {0, 480, false}};
  for (const Case& c : cases) {
    // Reset for every row, since a palette sent by an earlier row would otherwise still be there
    // and match.
    set_palette_range(default_palette, 0, 255, FALSE);
    displayState.exclusive = c.exclusive;
    shell::clock.logicTickCounter = c.tick;
    refreshPaletteIfDue();
    EXPECT_EQ(rendertest::hardwarePaletteIs(colourTables.palette), c.sent) << c.tick;
  }
  // These are globals, so later tests would start from the last row's values if they were not put
  // back.
  displayState.exclusive = 1;
  shell::clock.logicTickCounter = 0;
}

}  // namespace
