// The ending: pictures and pages, fades, the music's fade on the last page, and the pilot picture.
#include "frontend/ending.h"

#include <allegro.h>

#include <cstdio>

#include "audio/music.h"
#include "frontend/credits.h"
#include "frontend/menu.h"
#include "input/controls.h"
#include "levels/game_mode.h"
#include "platform/system.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/sidebars.h"
#include "render/text.h"
#include "resources/png.h"
#include "resources/system_images.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/timing.h"

namespace frontend {

// Plays the ending as timed pages of a picture with rising text, then may show a pilot picture
// chosen by skill. endingSequence fixes the order: reset the state, load the pictures, start the
// music, run the menu loop, then free the pictures and stop the music. stepEnding moves the page
// and tick counts in endingState, and drawEnding only reads them. The pilot picture comes after
// the loop and is drawn straight to the screen with its own palette and its own polling.
EndingState endingState = {};

namespace {

constexpr int kPictures = kEndingPages;  // four course pictures and the farewell ship
constexpr int kPathSize = 48;
constexpr char kEndingSidebar[] = "png/system/sidebar_endgame1.png";
constexpr char kFarewellPicture[] = "png/system/endgameship.png";
constexpr char kCalmMusic[] = "mod/endgame2.xm";  // Medium and Advanced
constexpr char kWildMusic[] = "mod/endgame1.xm";  // Expert and Master
constexpr int kPlainWidth = 400;
constexpr int kPlainHeight = 300;
constexpr int kScanlineWidth = 800;
constexpr int kScanlineHeight = 600;
constexpr int kRotationPivotX = 400;
constexpr int kRotationPivotY = 300;
constexpr int kQuarterTurn = 64;
constexpr int kFarewellPage = kEndingPages - 1;

const char* const kPilotNames[] = {"lame", "normal", "disturbed", "crazy"};

BITMAP* pictures[kPictures] = {};

void loadPictures() {
  const int set = shell::session.course == shell::kSet2 ? 2 : 1;
  // The first four slots take the numbered pictures of the course's set, such as endgame2_01.png
  // to endgame2_04.png for set 2. The last slot is the same for both sets.
  for (int p = 0; p + 1 < kPictures; ++p) {
    char path[kPathSize];
    std::snprintf(path, sizeof path, "png/system/endgame%i_%02i.png", set, p + 1);
    pictures[p] = resources::loadRequiredImage(path);
  }
  pictures[kPictures - 1] = resources::loadRequiredImage(kFarewellPicture);
}

void freePictures() {
  for (BITMAP*& picture : pictures) {
    if (picture) destroy_bitmap(picture);
    // Cleared so that a later draw or a second call does not touch a destroyed bitmap.
    picture = nullptr;
  }
}

// Fades need the display; headless runs skip them.
void fadeIn(const RGB* palette, int speed) {
  if (platform::headless()) return;
  // Starts from black, so what is already on the screen does not show in the old colours before
  // the fade begins.
  set_palette_range(black_palette, 0, render::kPaletteEntries - 1, FALSE);
  fade_in(palette, speed);
}

void fadeOut(int speed) {
  if (!platform::headless()) fade_out(speed);
}

void turnPage() {
  EndingState& e = endingState;
  // The page number stops at the farewell page, which keeps it a valid index for the pictures and
  // the page starts.
  if (e.page < kFarewellPage) ++e.page;
  e.riseTicks = 0;
  e.pageTick = kEndingPageGap;
  if (render::displayState.exclusive == 1) fadeOut(kEndingFadeSpeed);
  // Drops the ticks that built up during the fade, so the next page does not begin by racing to
  // catch up.
  shell::clock.pendingTicks = 0;
}

void fadeMusic() {
  EndingState& e = endingState;
  // The volume is kept as a float because the step is usually a fraction, which a whole number
  // would lose. The player gets the truncated value on every second tick.
  e.musicVolume -= e.musicStep;
  if (e.musicVolume < 0.0f) e.musicVolume = 0.0f;
  if (shell::clock.logicTickCounter % 2 == 0) audio::setMusicVolume(static_cast<int>(e.musicVolume));
}

bool pilotDismissed() {
  // The menu loop has ended by now, so the controls have to be read here. The first joystick
  // button is also tested directly and works whatever Fire is bound to.
  readMenuControls();
  const bool joystickFire = num_joysticks > 0 && joy[0].num_buttons > 0 && joy[0].button[0].b;
  return mouseButton1() || key[KEY_ENTER] || key[KEY_ESC] || controlHeld(input::control::fire) ||
         joystickFire;
}

// The sizes here must match the file pilotPicturePath picks: plain pictures are 400 by 300 and
// scanline ones 800 by 600. With the effect off, the larger modes therefore double the plain
// picture.
void drawPilot(BITMAP* picture) {
  const render::ScreenMode mode = render::currentScreenMode();
  const bool off = render::currentScalingEffect() == render::ScalingEffect::off;
  const int y = render::displayState.fieldOffsetY;
  if (mode == render::ScreenMode::full640 || mode == render::ScreenMode::window400) {
    blit(picture, screen, 0, 0, 0, y, kPlainWidth, kPlainHeight);
  } else if (render::rotatedScreenMode()) {
    const fixed quarter = itofix(kQuarterTurn);
    // Allegro divides a full circle into 256 steps, so 64 is a quarter turn, and a negative angle
    // turns the other way.
    const fixed angle = mode == render::ScreenMode::monitorTurnedCcw ? quarter : -quarter;
    pivot_scaled_sprite(screen, picture, kRotationPivotX, kRotationPivotY, picture->w / 2, picture->h / 2,
                        angle, itofix(off ? 2 : 1));
  } else if (off) {
    stretch_blit(picture, screen, 0, 0, kPlainWidth, kPlainHeight, 0, y, kScanlineWidth, kScanlineHeight);
  } else {
    blit(picture, screen, 0, 0, 0, y, kScanlineWidth, kScanlineHeight);
  }
}

}  // namespace

void prepareEnding() {
  progress.endingSeenFlag = 1;
  EndingState& e = endingState;
  e = {};
  e.musicVolume = static_cast<float>(settings::options.musicVolume);
  // Sized so that the volume set here reaches 0 after kEndingMusicFadeTicks steps on the last
  // page.
  e.musicStep = e.musicVolume / static_cast<float>(kEndingMusicFadeTicks);
  // stepEnding measures the whole ending by this counter, so it has to start at 0.
  shell::clock.logicTickCounter = 0;
}

void stepEnding() {
  EndingState& e = endingState;
  menuService();
  ++e.riseTicks;
  ++e.pageTick;
  if (e.pageTick == -1 && render::displayState.exclusive == 1) {
    fadeIn(render::colourTables.palette, kEndingFadeSpeed);
    shell::clock.pendingTicks = 0;
    // The rise restarts after the fade, so the text begins at the bottom edge once the picture is
    // visible.
    e.riseTicks = 0;
  }
  if (e.pageTick >= kEndingPageTicks) turnPage();
  // Comes after the page turn, so the music starts to fade in the same tick the farewell page is
  // reached.
  if (e.page == kFarewellPage) fadeMusic();
  if (shell::clock.logicTickCounter > kEndingLastTick || controlHeld(input::control::fire) || key[KEY_ESC]) {
    // Only an ending watched to its end shows the pilot.
    e.showPilot = shell::clock.logicTickCounter > kEndingLastTick - 1;
    finishMenuLoop();
    return;
  }
  ++shell::clock.logicTickCounter;
}

void drawEnding() {
  const EndingState& e = endingState;
  BITMAP* field = render::bitmaps.playField;
  clear_to_color(field, 0);
  if (pictures[e.page])
    blit(pictures[e.page], field, 0, 0, 0, 0, render::kPlayFieldWidth, render::kPlayFieldHeight);
  for (int line = kEndingPageFirst[e.page]; line < kEndingPageFirst[e.page + 1]; ++line) {
    const int j = line - kEndingPageFirst[e.page];
    // The first line starts just below the field, and later ones follow kEndingLineStep apart. The
    // whole division moves the text up one pixel every kEndingRiseTicks ticks.
    const int y = render::kPlayFieldHeight + kEndingLineStep * j - e.riseTicks / kEndingRiseTicks;
    render::drawCentredText(field, kEndingLineText[line], y, render::fontVariant::trackTitle);
  }
}

const char* pilotPicturePath(int skill, int effect, int screenMode) {
  // The returned pointer refers to this one buffer, so the next call overwrites the path.
  static char path[kPathSize];
  // Skills 3 to 6 map to names 0 to 3, and values outside that range are held at the nearest end:
  // skill 0 gives "lame" and skill 9 gives "crazy".
  int k = skill - settings::kMinSkill;
  if (k < 0) k = 0;
  if (k > settings::kMaxSkill - settings::kMinSkill) k = settings::kMaxSkill - settings::kMinSkill;
  const render::ScreenMode mode = static_cast<render::ScreenMode>(screenMode);
  const bool wholeOnScreen = mode == render::ScreenMode::full640 || mode == render::ScreenMode::window400;
  const bool scanlines =
      static_cast<render::ScalingEffect>(effect) != render::ScalingEffect::off && !wholeOnScreen;
  std::snprintf(path, sizeof path, "png/system/end_pilot_%s%s.png", kPilotNames[k], scanlines ? "_sl" : "");
  return path;
}

void showPilotPicture() {
  const settings::Settings& s = settings::options;
  BITMAP* picture = resources::loadRequiredImage(pilotPicturePath(s.skill, s.scalingEffect, s.screenMode));
  PALETTE own;
  // A private copy taken right after loading, so later changes to the shared palette cannot affect
  // the fade.
  for (int i = 0; i < render::kPaletteEntries; ++i) own[i] = resources::sharedPalette[i];
  // The palette goes black before drawing, so the picture first becomes visible through the fade
  // in.
  if (!platform::headless()) set_palette_range(black_palette, 0, render::kPaletteEntries - 1, FALSE);
  render::clearPlayArea();
  if (screen) drawPilot(picture);
  fadeIn(own, kPilotFadeSpeed);
  // Waits at most kPilotPolls times kPilotPollMs milliseconds, and not at all in headless runs.
  for (int poll = 0; poll < kPilotPolls && !platform::headless(); ++poll) {
    if (pilotDismissed() || shell::loopFlags.quitRequested) break;
    rest(kPilotPollMs);
  }
  fadeOut(kPilotFadeSpeed);
  render::clearPlayArea();
  clear_to_color(render::bitmaps.playField, 0);
  // The game palette returns only after the fade out and the clearing, so the pilot picture is not
  // seen in the wrong colours.
  render::loadGamePalette();
  destroy_bitmap(picture);
}

void endingSequence() {
  prepareEnding();
  loadPictures();
  const bool wild = settings::options.skill >= skillLevel::expert;
  audio::startMusic(wild ? kWildMusic : kCalmMusic);
  render::installSidebarPicture(kEndingSidebar);
  runMenuLoop(stepEnding, drawEnding);
  freePictures();
  // A control still held from the last page would dismiss the pilot picture at its first poll.
  waitForRelease();
  // The last page has lowered the volume. It must be restored before stopMusic, because
  // setMusicVolume works only while a module plays.
  audio::setMusicVolume(settings::options.musicVolume);
  audio::stopMusic();
  if (endingState.showPilot) showPilotPicture();
}

}  // namespace frontend
