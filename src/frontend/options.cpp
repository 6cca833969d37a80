// The options screen: value rows with keyboard and mouse arrows, screen mode test and apply, save, load,
// default.
#include "frontend/options.h"

#include <allegro.h>

#include <algorithm>

#include "audio/music.h"
#include "frontend/flow.h"
#include "frontend/menu.h"
#include "frontend/value_names.h"
#include "input/controls.h"
#include "levels/game_mode.h"
#include "render/bitmaps.h"
#include "render/display.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/timing.h"

namespace frontend {

// Runs the options menu as a step and a draw handed to the menu loop. stepOptions() lets the
// keyboard and then the mouse act, and both end in changeOption() for a value row or rowAction()
// for a button row. Most values are written straight into settings::options, where drawOptions()
// reads them back. The screen mode is different: it waits in optionsState as the pending mode
// until it is tested or the screen is left. prepareOptions() has to run before the first step,
// because it loads those modes and resets the cursor and latch.
OptionsState optionsState = {0, false, 0, 0, 0, status::none, 0};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

struct OptionRowLayout {
  int y;
  const char* label;
  int valueX;  // 0 for the volume bars and the rows without a value
  bool arrows;
};

// The index is the optionRow number, so entries must keep that order. Rows 0 to 9 lie at 2 + 16 *
// row and the buttons from row 10 on at 10 + 16 * row; moveCursor() relies on this spacing.
constexpr OptionRowLayout kRows[kOptionRows] = {
    {2, "Sound:", 0, true},
    {18, "Music:", 0, true},
    {34, "Control:", 84, true},
    {50, "Skill:", 68, true},
    {66, "Game Mode:", 100, true},
    {82, "Ship Speed:", 108, true},
    {98, "", 0, false},
    {114, "Explosions:", 108, true},
    {130, "Screen:", 76, true},
    {146, "Effect:", 76, true},
    {170, "Configure Control", 0, false},
    {186, "Test Resolution", 0, false},
    {202, "Save Options", 0, false},
    {218, "Load Options", 0, false},
    {234, "Set Default Options", 0, false},
    {250, "Back to Main Menu", 0, false},
};

// Indexed by the status constants, so a new status needs its text at the same position.
const char* const kStatusText[] = {" ", "Options saved", "Options loaded", "Unable to load options",
                                   "Options set to default"};

constexpr int kLabelX = 12;
constexpr int kFirstArrowLeft = 244;
constexpr int kFirstArrowRight = 256;
constexpr int kSecondArrowLeft = 259;
constexpr int kSecondArrowRight = 271;
constexpr int kArrowHeight = 11;
constexpr int kButtonLeft = 2;
constexpr int kButtonRight = 142;
constexpr int kButtonHeight = 8;
// Splits the rows: up to here Left and Right change a value, beyond it Fire runs an action. The
// blank row counts as a value row; the cursor can stop there, but changeOption() does nothing for
// it.
constexpr int kLastValueRow = optionRow::effect;
constexpr int kStatusX = 12;
constexpr int kStatusY = 290;
constexpr int kBarX = 116;
constexpr int kBarLength = 64;
constexpr int kBarColour = 32;
constexpr int kBarOutline = 26;
constexpr int kPointerX = 2;
constexpr int kPointerAboveRows = -8;
constexpr int kPaletteRefresh = 120;


// A value already at its limit is clamped to itself and reports false, which lets mouseStep() stay
// silent when a click had no effect.
bool setIfChanged(int& field, int value) {
  const bool changed = field != value;
  field = value;
  return changed;
}

// Keyboard and joystick swap in either direction. Mouse can be left but is never stepped to: Right
// goes from it to keyboard, Left to joystick.
int steppedControlMethod(int method, int direction) {
  using settings::ControlMethod;
  const ControlMethod from = static_cast<ControlMethod>(method);
  ControlMethod to = from == ControlMethod::keyboard ? ControlMethod::joystick : ControlMethod::keyboard;
  if (from == ControlMethod::mouse) to = direction > 0 ? ControlMethod::keyboard : ControlMethod::joystick;
  return static_cast<int>(to);
}

// Sludge and maniac can't be chosen here. A step that would land on either jumps over them, to
// massacre going right and to original going left.
int steppedGameMode(int mode, int direction) {
  const int next = std::clamp(mode + direction, modeNumber(GameMode::original), modeNumber(GameMode::death));
  const GameMode stepped = static_cast<GameMode>(next);
  if (stepped == GameMode::sludge || stepped == GameMode::maniac)
    return modeNumber(direction > 0 ? GameMode::massacre : GameMode::original);
  return next;
}

void raiseMusicVolume() {
  // Started before the raise, so it only sounds once the volume was above 0.
  if (!audio::musicPlaying()) startMenuMusic();
}

void showStatus(int message) {
  optionsState.status = message;
  optionsState.statusCountdown = kStatusTicks;
}

void testResolution() {
  OptionsState& o = optionsState;
  if (o.pendingMode == o.appliedMode) return;
  // Zero means the mode was set. The fallback is not moved by a successful test: if the screen
  // opened in mode 0 and a test of 1 worked, a failing test of 2 goes back to 0, not to 1.
  if (render::setDisplayMode(render::FallbackPolicy::reportFailure, o.pendingMode) == 0) {
    o.appliedMode = o.pendingMode;
    return;
  }
  render::setDisplayMode(render::FallbackPolicy::reportFailure, o.fallbackMode);
  o.pendingMode = o.fallbackMode;
  o.appliedMode = o.fallbackMode;
}

void modesFromScreenMode() {
  optionsState.pendingMode = settings::options.screenMode;
  optionsState.appliedMode = settings::options.screenMode;
  optionsState.fallbackMode = settings::options.screenMode;
}

void setDefaultOptions() {
  // Has to come first, as the display call and modesFromScreenMode() both read the screen mode it
  // sets.
  settings::defaultSettings();
  render::setDisplayMode(render::FallbackPolicy::fallBack, settings::options.screenMode);
  modesFromScreenMode();
  startMenuMusic();
  showStatus(status::defaulted);
}

void leaveOptions() {
  const OptionsState& o = optionsState;
  settings::options.screenMode = o.pendingMode;
  // A mode that was tested is already on the display and is not set again. One that was picked but
  // never tested is tried now, with the fallback mode if it fails.
  if (o.pendingMode != o.appliedMode &&
      render::setDisplayMode(render::FallbackPolicy::reportFailure, o.pendingMode) != 0)
    render::setDisplayMode(render::FallbackPolicy::reportFailure, o.fallbackMode);
  scores::readScoreTables();
  goTo(Screen::title);
}

void rowAction(int row) {
  if (row == optionRow::configureControl) {
    playMoveSound();
    goTo(Screen::controlConfig);
  } else if (row == optionRow::back) {
    playConfirmSound();
    leaveOptions();
  } else {
    if (row == optionRow::testResolution) testResolution();
    if (row == optionRow::save) {
      settings::saveSettings();
      showStatus(status::saved);
    }
    // The result of loadSettings() is used directly as an index into kStatusText, so it must be
    // one of the status constants.
    if (row == optionRow::load) showStatus(settings::loadSettings());
    if (row == optionRow::setDefault) setDefaultOptions();
    playMoveSound();
  }
}

void moveCursor(int direction) {
  int& k = optionsState.cursor;
  // Adding the row count keeps the left side of % from going negative: up from row 0 gives (0 - 1
  // + 16) % 16 = 15.
  k = (k + direction + kOptionRows) % kOptionRows;
  // Both cases put the pointer 10 pixels above the row's y: row 3 at 50 gets 40, row 10 at 170
  // gets 160.
  placeFieldPointer(kPointerX, 16 * k + (k <= kLastValueRow ? kPointerAboveRows : 0));
  playMoveSound();
}

void keyboardStep() {
  using namespace input::control;
  const bool u = controlHeld(up), d = controlHeld(down), l = controlHeld(left), r = controlHeld(right);
  const bool f = controlHeld(fire);
  if (!(u || d || l || r || f)) {
    optionsState.latch = false;
    return;
  }
  // One press gives one action. The latch opens again only when all five controls are up, so a
  // second key pressed while the first is held is ignored too.
  if (optionsState.latch) return;
  optionsState.latch = true;
  const int row = optionsState.cursor;
  if (u || d) {
    moveCursor(d ? 1 : -1);
  } else if (l || r) {
    if (row > kLastValueRow) return;
    changeOption(row, r ? 1 : -1);
    playMoveSound();
  } else if (row <= kLastValueRow) {
    playMoveSound();
  } else {
    rowAction(row);
  }
}

void mouseStep() {
  if (!mouseButton1()) return;
  const int x = pointerFieldX();
  const int y = pointerFieldY();
  bool changed = false;
  for (int row = 0; row <= kLastValueRow; ++row) {
    if (!kRows[row].arrows || !inside(y, kRows[row].y, kRows[row].y + kArrowHeight)) continue;
    // changeOption() stands before the || so that it runs even when changed is already true.
    if (inside(x, kFirstArrowLeft, kFirstArrowRight)) changed = changeOption(row, 1) || changed;
    if (inside(x, kSecondArrowLeft, kSecondArrowRight)) changed = changeOption(row, -1) || changed;
  }
  // Stops as soon as an action has chosen another screen, so no later row can act on the same
  // click.
  for (int row = kLastValueRow + 1; row < kOptionRows && !leaving(); ++row) {
    if (inside(x, kButtonLeft, kButtonRight) && inside(y, kRows[row].y, kRows[row].y + kButtonHeight))
      rowAction(row);
  }
  // Holds the step until the button is up; otherwise a held button would act again on every tick.
  waitForMouseRelease();
  if (changed) playMoveSound();
}

void drawVolumeBar(int y, int volume) {
  BITMAP* field = render::bitmaps.playField;
  // Volume 255 gives 63, one pixel short of the outline's right edge. Volumes 0 to 3 give 0 and
  // draw no fill, since rectfill() includes both ends and would still paint one column.
  const int fill = volume / 4 < kBarLength ? volume / 4 : kBarLength;
  if (fill > 0) rectfill(field, kBarX, y + 2, kBarX + fill, y + 5, kBarColour);
  rect(field, kBarX, y + 2, kBarX + kBarLength, y + 5, kBarOutline);
}

const char* valueText(int row) {
  const settings::Settings& s = settings::options;
  switch (row) {
    case optionRow::control:
      return controlMethodName(s.controlMethod);
    case optionRow::skill:
      return skillName(s.skill);
    case optionRow::gameMode:
      return gameModeName(s.gameMode);
    case optionRow::shipSpeed:
      return shipSpeedName(s.shipSpeed);
    case optionRow::explosions:
      return explosionsName(s.explosions);
    case optionRow::screen:
      return screenModeName(optionsState.pendingMode);
    case optionRow::effect:
      return scalingEffectName(s.scalingEffect);
    default:
      return "";
  }
}

}  // namespace

bool changeOption(int row, int direction) {
  settings::Settings& s = settings::options;
  switch (row) {
    case optionRow::sound:
      // Clamping makes the steps uneven at the ends: 240 goes up to 255, and coming down from
      // there the values are 239, 223 and so on to 15, then 0.
      return setIfChanged(s.soundVolume, std::clamp(s.soundVolume + direction * kVolumeStep, 0, kMaxVolume));
    case optionRow::music:
      if (direction > 0) raiseMusicVolume();
      return setIfChanged(s.musicVolume, std::clamp(s.musicVolume + direction * kVolumeStep, 0, kMaxVolume));
    case optionRow::control:
      return setIfChanged(s.controlMethod, steppedControlMethod(s.controlMethod, direction));
    case optionRow::skill:
      return setIfChanged(s.skill, std::clamp(s.skill + direction, settings::kMinSkill, settings::kMaxSkill));
    case optionRow::gameMode:
      return setIfChanged(s.gameMode, steppedGameMode(s.gameMode, direction));
    case optionRow::shipSpeed:
      return setIfChanged(s.shipSpeed, std::clamp(s.shipSpeed + direction, 0, 2));
    case optionRow::explosions:
      return setIfChanged(s.explosions, std::clamp(s.explosions + direction, 0, 5));
    case optionRow::screen:
      // Only the pending mode moves; the display stays as it is until testResolution() or
      // leaveOptions().
      return setIfChanged(optionsState.pendingMode,
                          std::clamp(optionsState.pendingMode + direction, 0, render::kScreenModeCount - 1));
    case optionRow::effect:
      // The effect row steps the other way round.
      return setIfChanged(s.scalingEffect,
                          std::clamp(s.scalingEffect - direction, 0, render::kScalingEffectCount - 1));
    default:
      return false;
  }
}

void prepareOptions() {
  // With Fire held the pointer is put beside row 0, the same spot moveCursor() gives it; otherwise
  // it stays where it was.
  if (controlHeld(input::control::fire)) placeFieldPointer(kPointerX, kPointerAboveRows);
  modesFromScreenMode();
  optionsState.cursor = 0;
  optionsState.latch = false;
  optionsState.status = status::none;
  optionsState.statusCountdown = 0;
  shell::clock.logicTickCounter = 0;
}

void stepOptions() {
  computePointer();
  menuService();
  if (optionsState.statusCountdown > 0) --optionsState.statusCountdown;
  if (handleF1()) modesFromScreenMode();
  keyboardStep();
  // The keyboard may already have left the screen, and a click must not then act on it as well.
  if (!leaving()) mouseStep();
  // Applied on every step, so a change is heard at once whether it came from the row, a load or
  // the defaults.
  audio::setMusicVolume(settings::options.musicVolume);
  if (leaving()) return;
  if (key[KEY_ESC]) {
    playConfirmSound();
    leaveOptions();
    return;
  }
  ++shell::clock.logicTickCounter;
}

void drawOptions() {
  BITMAP* field = render::bitmaps.playField;
  drawMenuBackground();
  for (int row = 0; row < kOptionRows; ++row) {
    const OptionRowLayout& r = kRows[row];
    if (r.arrows && resources::systemImages.button)
      draw_sprite(field, resources::systemImages.button, kFirstArrowLeft, r.y);
    render::drawText(field, r.label, kLabelX, r.y, normal);
    if (row == optionRow::sound) drawVolumeBar(r.y, settings::options.soundVolume);
    if (row == optionRow::music) drawVolumeBar(r.y, settings::options.musicVolume);
    if (r.valueX) render::drawText(field, valueText(row), r.valueX, r.y, highlighted);
  }
  if (optionsState.statusCountdown > 0)
    render::drawText(field, kStatusText[optionsState.status], kStatusX, kStatusY, highlighted);
  drawPointer(field, true);
  refreshMenuPalette(kPaletteRefresh);
}

void runOptionsScreen() {
  prepareOptions();
  runMenuLoop(stepOptions, drawOptions);
}

}  // namespace frontend
