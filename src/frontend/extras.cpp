// The extras screen: recording a demo or a score attack demo, playing one back, the extras record and its
// file.
#include "frontend/extras.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "audio/music.h"
#include "frontend/flow.h"
#include "frontend/menu.h"
#include "frontend/name_entry.h"
#include "frontend/options.h"
#include "frontend/runs.h"
#include "input/controls.h"
#include "input/demo.h"
#include "render/bitmaps.h"
#include "render/present.h"
#include "render/text.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/game_state.h"

namespace frontend {

// Runs a thirteen-row menu as one step and one draw per tick, both reading extrasState and the
// item tables below. The keyboard only moves the pointer, and activation acts on the item under
// the pointer, so keys and mouse share one path. An item writes an option, performs a settings
// action with a status message, or hands over to another screen. Recording and playback first ask
// for a file name and leave the answer in input::demo for the screens that follow.
ExtrasState extrasState = {0, false, status::none, 0};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

// Row tops in field pixels, indexed by extrasItem number like kItemText, so a new item needs a
// place in both tables. The two halves of an On/Off pair are 8 apart, other neighbours 16.
constexpr int kItemY[kExtrasItems] = {2, 18, 34, 50, 58, 74, 82, 98, 106, 122, 138, 154, 170};
const char* const kItemText[kExtrasItems] = {
    "Record a Demo",         "Record a Score Attack Demo", "Play a Demo",           "Simulate Lag : On",
    "Simulate Lag : Off",    "Show Music Info : On",       "Show Music Info : Off", "Show Score Tags : On",
    "Show Score Tags : Off", "Save Extra Settings",        "Load Extra Settings",   "Set Default Extras",
    "Back to Main Menu"};
// Indexed by extrasState.status, so the order has to follow the status numbers, including those
// settings::loadExtras returns.
const char* const kStatusText[] = {" ", "Extras saved", "Extras loaded", "Unable to load extras",
                                   "Extras set to default"};

constexpr int kTextX = 12;
constexpr int kItemLeft = 12;
constexpr int kItemRight = 268;
constexpr int kItemHeight = 8;
constexpr int kPointerX = 2;
// The pointer goes this far above a row's top: item 3 at 50 gets 40, while item 0 at 2 gets -8,
// above the field.
constexpr int kPointerAbove = 10;
constexpr int kStatusX = 12;
constexpr int kStatusY = 290;
constexpr int kNotFoundX = 2;
constexpr int kNotFoundY = 110;

// Restarts the countdown, so a new message replaces the old one and gets its full time.
void showStatus(int message) {
  extrasState.status = message;
  extrasState.statusCountdown = kStatusTicks;
}

// The three On/Off pairs: the option an item sets and the value it sets.
int* extraOf(int item) {
  switch (item) {
    case extrasItem::simulateLagOn:
    case extrasItem::simulateLagOff:
      return &settings::extras.simulateLag;
    case extrasItem::musicInfoOn:
    case extrasItem::musicInfoOff:
      return &settings::extras.showMusicInfo;
    case extrasItem::scoreTagsOn:
    case extrasItem::scoreTagsOff:
      return &settings::extras.showScoreTags;
    default:
      // Null marks an item that sets no option. Callers branch on it, and setExtra may only be
      // given items 3 to 8.
      return nullptr;
  }
}

// Pairs begin at item 3, so 3, 5 and 7 are On and 4, 6 and 8 are Off: for item 6, (6 - 3) % 2 is
// 1. Means nothing outside the pairs.
bool isOnItem(int item) { return (item - extrasItem::simulateLagOn) % 2 == 0; }

// A demo name was given; false after an abandoned entry (back to the extras
// screen with the menu music).
bool askRecordingName() {
  // Set before the question is asked and taken back below when the answer is too short; a long
  // enough name leaves it in force for the run.
  input::demo.recording = input::Recording::named;
  const char* name = fileNameEntry("Type in name of the demo to record", NameKind::save);
  std::snprintf(input::demo.recordName, sizeof input::demo.recordName, "%s", name);
  if (static_cast<int>(std::strlen(name)) >= kMinimumDemoName) return true;
  input::demo.recording = input::Recording::none;
  startMenuMusic();
  goTo(Screen::extras);
  return false;
}

void recordDemo(bool scoreAttack) {
  if (!askRecordingName()) return;
  scores::readScoreTables();
  shell::session.scoreAttackFlag = scoreAttack ? 1 : 0;
  if (scoreAttack) {
    goTo(Screen::levelSelect);
  } else {
    startGameSetUp(Run::normalGame, 0);
  }
}

// Draws and presents its own frame, because it is called from inside a step and blocks there until
// a key is pressed.
void showFileNotFound(const char* name) {
  BITMAP* field = render::bitmaps.playField;
  clear_to_color(field, 0);
  drawMenuBackground();
  render::drawText(field, name, kNotFoundX, kNotFoundY, highlighted);
  render::drawText(field, "File not found!", kNotFoundX, kNotFoundY + 8, normal);
  render::drawText(field, "Press a key to continue", kNotFoundX, kNotFoundY + 16, normal);
  render::presentFrame();
  waitForAnyKey();
}

void playDemo() {
  input::demo.playbackRequested = true;
  const char* name = fileNameEntry("Type in name of the demo to play", NameKind::load);
  std::snprintf(input::demo.playName, sizeof input::demo.playName, "%s", name);
  if (name[0] != '\0') {
    // Opening only tests that the file can be read. It is closed at once, and the next screen is
    // handed just the name.
    if (FILE* f = std::fopen(name, "rb")) {
      std::fclose(f);
      scores::readScoreTables();
      // Clears a flag that an earlier score attack recording may have left set.
      shell::session.scoreAttackFlag = 0;
      goTo(Screen::playDemo);
      return;
    }
  }
  // Reached by an empty answer and by a file that would not open; only the second shows the
  // notice.
  input::demo.playbackRequested = false;
  if (name[0] != '\0') showFileNotFound(name);
  startMenuMusic();
  goTo(Screen::extras);
}

void setExtra(int item) {
  *extraOf(item) = isOnItem(item) ? 1 : 0;
  playMoveSound();
}

void moveCursor(int direction) {
  int& k = extrasState.cursor;
  // Adding the item count keeps the remainder from going negative: Up from 0 gives (0 - 1 + 13) %
  // 13 = 12, and Down from 12 gives 0.
  k = (k + direction + kExtrasItems) % kExtrasItems;
  // Moving the pointer is what selects the row, since activation reads the pointer and not the
  // cursor.
  placeFieldPointer(kPointerX, kItemY[k] - kPointerAbove);
  playMoveSound();
}

void keyboardStep() {
  using namespace input::control;
  const bool u = controlHeld(up), d = controlHeld(down);
  if (!(u || d)) {
    extrasState.latch = false;
    return;
  }
  // One press moves one row; the latch opens again only when both directions are up. Down wins if
  // both are held.
  if (extrasState.latch) return;
  extrasState.latch = true;
  moveCursor(d ? 1 : -1);
}

void activationStep() {
  const bool button1 = controlHeld(input::control::fire) || mouseButton1();
  const bool button2 = controlHeld(input::control::reflectShield) || mouseButton2();
  const int item = extrasItemUnderPointer();
  if (item < 0) return;
  // Button 2 activates Record a Demo and no other item.
  if (button1 || (button2 && item == extrasItem::recordDemo)) activateExtrasItem(item);
  // When the menu stays up, waiting for release keeps a held button from activating the item again
  // on the next tick.
  if (button1 && !leaving()) waitForRelease();
}

}  // namespace

int extrasItemUnderPointer() {
  const int x = pointerFieldX();
  const int y = pointerFieldY();
  if (!inside(x, kItemLeft, kItemRight)) return -1;
  // The first item's band reaches down to the next item: its keyboard pointer place lies above the screen
  // in the modes that show the field from row 0, where the mouse position stops at the edge and the hot spot
  // lands below the item's own rows.
  if (inside(y, kItemY[0], kItemY[1] - 1)) return 0;
  // These rows are 8 pixels tall and the gaps between them hit nothing: y 70 lies below item 4 (58
  // to 66) and above item 5 (74), giving -1.
  for (int item = 1; item < kExtrasItems; ++item) {
    if (inside(y, kItemY[item], kItemY[item] + kItemHeight)) return item;
  }
  return -1;
}

void activateExtrasItem(int item) {
  if (extraOf(item)) {
    setExtra(item);
    return;
  }
  if (item == extrasItem::recordDemo) {
    playMoveSound();
  } else {
    playConfirmSound();
  }
  switch (item) {
    case extrasItem::recordDemo:
      recordDemo(false);
      break;
    case extrasItem::recordScoreAttackDemo:
      recordDemo(true);
      break;
    case extrasItem::playDemo:
      playDemo();
      break;
    case extrasItem::save:
      settings::saveExtras();
      showStatus(status::saved);
      break;
    case extrasItem::load:
      showStatus(settings::loadExtras());
      break;
    case extrasItem::setDefault:
      settings::defaultExtras();
      showStatus(status::defaulted);
      break;
    default:
      scores::readScoreTables();
      goTo(Screen::title);
      break;
  }
}

void stepExtras() {
  computePointer();
  menuService();
  // Counted down before activation, so a message set in this tick is first drawn with its full
  // time left.
  if (extrasState.statusCountdown > 0) --extrasState.statusCountdown;
  keyboardStep();
  activationStep();
  audio::setMusicVolume(settings::options.musicVolume);
  // Skipped once a screen has been asked for, because goTo keeps only the latest request and the
  // title would replace it.
  if (!leaving() && key[KEY_ESC]) activateExtrasItem(extrasItem::back);
}

void drawExtras() {
  BITMAP* field = render::bitmaps.playField;
  drawMenuBackground();
  for (int item = 0; item < kExtrasItems; ++item) {
    int variant = normal;
    // Lights the half of a pair that matches the option: with showMusicInfo at 1, item 5 is
    // highlighted and item 6 is not. Any value but 0 counts as On.
    if (const int* extra = extraOf(item)) variant = (*extra != 0) == isOnItem(item) ? highlighted : normal;
    render::drawText(field, kItemText[item], kTextX, kItemY[item], variant);
  }
  if (extrasState.statusCountdown > 0)
    render::drawText(field, kStatusText[extrasState.status], kStatusX, kStatusY, highlighted);
  drawPointer(field, true);
}

void runExtrasScreen() {
  extrasState.cursor = 0;
  extrasState.latch = false;
  extrasState.status = status::none;
  extrasState.statusCountdown = 0;
  runMenuLoop(stepExtras, drawExtras);
}

}  // namespace frontend
