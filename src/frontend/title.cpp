// The title screen (main menu): items and course selector, keyboard steering, the attract timeout, title
// noise.
#include "frontend/title.h"

#include <allegro.h>

#include <cstdlib>

#include "audio/music.h"
#include "frontend/flow.h"
#include "frontend/menu.h"
#include "frontend/runs.h"
#include "input/controls.h"
#include "input/demo.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/present.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "scores/highscores.h"
#include "shell/game_state.h"
#include "shell/random_table.h"
#include "shell/timing.h"

namespace frontend {

// Runs the main menu, where mouse and keyboard share one path: keyboard steering moves the
// pointer, and the item under the pointer is the one that gets activated. runTitleScreen calls
// prepareTitle, shows the picture once and then loops stepTitle and drawTitle. titleState links
// them: steering and hovering write it, drawing reads it, and its cursor and remembered pointer
// position carry over to the next visit.
TitleState titleState = {0, 0, 0, 0, false, kNoItem};

namespace {

using input::control::down;
using input::control::fire;
using input::control::left;
using input::control::right;
using input::control::up;

// Play-field geometry of the title picture.
constexpr int kItemLeft = 88;
constexpr int kItemRight = 193;
constexpr int kItemTop = 150;
constexpr int kItemBottom = 168;
constexpr int kItemStep = 21;
constexpr int kSetTop = 138;
constexpr int kSetBottom = 148;
constexpr int kSet1Left = 88;
constexpr int kSet1Right = 136;
constexpr int kSet2Left = 138;
constexpr int kSet2Right = 186;
constexpr int kCursorPointerX = 77;
constexpr int kCursorPointerY = 144;
constexpr int kSetRowPointerY = 128;
constexpr int kOptionsPointerX = 2;
constexpr int kOptionsPointerY = -8;
constexpr int kSubtitleX = 234;
constexpr int kSubtitleY = 108;
constexpr int kHoverColourOdd = 30;
constexpr int kTitlePaletteRefresh = 60;

// The title noise canvas and where it shows through.
constexpr int kNoiseRows = 164;
constexpr int kNoiseColumns = 96;
constexpr int kNoiseColours[] = {0, 17, 18, 202, 180, 236, 108, 5, 35, 13, 60, 84};
constexpr int kNoiseColourCount = sizeof kNoiseColours / sizeof kNoiseColours[0];
constexpr int kNoiseFirstRow = 183;
// The noise is copied from the canvas by fixed shifts: field row 183 reads canvas row 42, and
// field columns 222..278 read canvas columns 22..78. The left corner reads columns 0..64, so the
// two corners partly show the same noise.
constexpr int kNoiseRowShift = 141;
constexpr int kNoiseLeftEnd = 64;
constexpr int kNoiseRightStart = 222;
constexpr int kNoiseRightEnd = 278;
constexpr int kNoiseRightShift = 200;

// Both limits are excluded, so a pointer exactly on a border line hits nothing.
bool strictlyInside(int v, int low, int high) { return low < v && v < high; }

void placeOnCursor() {
  // The selector row has its own height: the item formula would put cursor -1 at 144 - 21 = 123
  // instead of 128.
  if (titleState.cursor == kSetRow) {
    placeFieldPointer(kCursorPointerX, kSetRowPointerY);
  } else {
    placeFieldPointer(kCursorPointerX, kCursorPointerY + kItemStep * titleState.cursor);
  }
}

void setCourse(int course) {
  // The course is set first, so that the tables are read again with the new course in place.
  shell::session.course = course;
  scores::readScoreTables();
}

// Moves one step per press. Both axes share directionLatch, and stepTitle clears it only when all
// four directions are up, so rolling from one direction to another without letting go does
// nothing.
void steerWithDirections() {
  const bool l = controlHeld(left), r = controlHeld(right), u = controlHeld(up), d = controlHeld(down);
  if (!(l || r || u || d || controlHeld(fire) || mouseButton1())) return;
  // Held directions, fire and the mouse button put off the attract timeout; moving the mouse alone
  // does not.
  titleState.attractTimer = 0;
  if ((l || r) && !titleState.directionLatch) {
    if (titleState.cursor == kSetRow) {
      setCourse(l ? shell::kSet1 : shell::kSet2);
      playMoveSound();
    }
    // Also latched on an item row, where left and right change nothing.
    titleState.directionLatch = true;
  }
  if ((u || d) && !titleState.directionLatch) {
    titleState.cursor += d ? 1 : -1;
    // The cursor runs through -1..6 as a ring: down from 6 gives 7 and becomes -1, up from -1
    // gives -2 and becomes 6.
    if (titleState.cursor >= kTitleItems) titleState.cursor = kSetRow;
    if (titleState.cursor < kSetRow) titleState.cursor = kTitleItems - 1;
    placeOnCursor();
    playMoveSound();
    titleState.directionLatch = true;
  }
}

void clickCourseSelector() {
  if (!mouseButton1() || !strictlyInside(pointerFieldY(), kSetTop, kSetBottom)) return;
  const int x = pointerFieldX();
  int course = -1;
  // Hits are x = 89..135 for set 1 and 139..185 for set 2; a click in the gap between them leaves
  // the course alone.
  if (strictlyInside(x, kSet1Left, kSet1Right)) course = shell::kSet1;
  if (strictlyInside(x, kSet2Left, kSet2Right)) course = shell::kSet2;
  if (course < 0) return;
  setCourse(course);
  playConfirmSound();
  // Without the wait, a held button would choose the course again on the next ticks, with its
  // sound each time.
  waitForRelease();
}

int itemUnderPointer() {
  if (!strictlyInside(pointerFieldX(), kItemLeft, kItemRight)) return kNoItem;
  const int y = pointerFieldY();
  for (int k = 0; k < kTitleItems; ++k) {
    // Item 2 spans 150 + 42 = 192 to 168 + 42 = 210, so rows 193..209 hit it. The bands do not
    // overlap, and the rows between them belong to no item.
    if (strictlyInside(y, kItemTop + kItemStep * k, kItemBottom + kItemStep * k)) return k;
  }
  return kNoItem;
}

// The screens of items 1..5, which all play the move sound.
const Screen kItemScreens[kTitleItems] = {Screen::gameSetUp, Screen::levelSelect, Screen::extras,
                                          Screen::options,   Screen::highScores,  Screen::credits,
                                          Screen::quit};

// Start and quit return early, so their entries in kItemScreens are not used here.
void activate(int item, bool byFire) {
  if (item == titleItem::quit) {
    goTo(Screen::quit);  // the quit plays the confirm sound itself
    return;
  }
  if (item == titleItem::start) {
    playConfirmSound();
    startGameSetUp(Run::normalGame, 0);
    return;
  }
  if ((item == titleItem::extras || item == titleItem::options) && byFire)
    placeFieldPointer(kOptionsPointerX, kOptionsPointerY);
  playMoveSound();
  goTo(kItemScreens[item]);
}

void activateHoveredItem() {
  titleState.hovered = itemUnderPointer();
  // Fire acts on the item under the pointer, not on titleState.cursor. This suits the keyboard
  // because placeOnCursor moves the pointer along with the cursor.
  if (titleState.hovered == kNoItem || !(mouseButton1() || controlHeld(fire))) return;
  // Saved before activate, which may move the pointer; prepareTitle puts it back here on return.
  titleState.rememberedX = pointerFieldX();
  titleState.rememberedY = pointerFieldY();
  titleState.cursor = titleState.hovered;
  // If button and fire are both held, it counts as a mouse click and the pointer stays where it
  // is.
  activate(titleState.hovered, !mouseButton1());
}

void drawCourseSelector(BITMAP* field) {
  using render::fontVariant::highlighted;
  using render::fontVariant::normal;
  rect(field, 88, 138, 137, 148, render::colour::outline);
  rect(field, 139, 138, 189, 148, render::colour::outline);
  render::drawOpaqueText(field, "SET 1 ", 89, 139,
                         shell::session.course == shell::kSet1 ? highlighted : normal);
  render::drawOpaqueText(field, "SET 2 ", 140, 139,
                         shell::session.course == shell::kSet2 ? highlighted : normal);
}

}  // namespace

void prepareTitle() {
  // Clears what an earlier run or demo may have left set, so that the next choice starts from a
  // plain state.
  input::demo.recording = input::Recording::none;
  input::demo.playing = 0;
  input::demo.playbackRequested = false;
  shell::session.bossRushFlag = 0;
  shell::clock.logicTickCounter = 0;
  titleState.attractTimer = 0;
  titleState.directionLatch = false;
  titleState.hovered = kNoItem;
  scores::readScoreTables();
  shell::installTickInterrupt(shell::kLogicRate);
  if (titleState.rememberedX != 0 || titleState.rememberedY != 0) {
    // The remembered position is that of the hot spot, so its offset comes off before placing. It
    // serves one return only, as (0, 0) stands for none.
    placeFieldPointer(titleState.rememberedX - kPointerHotSpot, titleState.rememberedY - kPointerHotSpot);
    titleState.rememberedX = 0;
    titleState.rememberedY = 0;
  } else {
    placeFieldPointer(kCursorPointerX, kCursorPointerY + kItemStep * titleState.cursor);
  }
}

void stepTitle() {
  menuService();
  computePointer();
  // The limit is 51 * 60 = 3060 ticks. The count is tested before any input is read, so a key
  // pressed in the final tick comes too late.
  if (++titleState.attractTimer >= kAttractTicks) {
    audio::stopMusic();
    goTo(Screen::intro);
    return;
  }
  steerWithDirections();
  // Tested after steering, so a direction held over several ticks stays latched throughout.
  if (!(controlHeld(left) || controlHeld(right) || controlHeld(up) || controlHeld(down)))
    titleState.directionLatch = false;
  clickCourseSelector();
  activateHoveredItem();
  // Once an item has been chosen, Esc in the same tick must not replace its screen with the quit.
  if (leaving()) return;
  if (key[KEY_ESC]) {
    activate(titleItem::quit, false);
    return;
  }
  handleF1();
  ++shell::clock.logicTickCounter;
}

void drawTitleNoise() {
  BITMAP* work = render::bitmaps.work;
  BITMAP* field = render::bitmaps.playField;
  color_map = &render::colourTables.trans128;
  // Allegro's putpixel follows the drawing mode and blends through color_map, so new dots mix with
  // the older noise on the canvas instead of replacing it.
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  // With clipping off, putpixel checks no bounds, so the canvas must be at least 96 by 164 pixels.
  set_clip_state(work, 0);
  for (int y = 0; y < kNoiseRows; ++y) {
    for (int x = 0; x < kNoiseColumns; x += 2) {
      const int r = shell::nextRandomValue(shell::kPresentationCursor);
      // Remainders 4 to 7 are skipped, so about half the visited points change in a frame.
      if (r % 8 >= 4) continue;
      const int pick = std::rand() % kNoiseColourCount;
      putpixel(work, x, y, kNoiseColours[pick]);
    }
  }
  set_clip_state(work, 1);
  // Back to solid before the copying below; otherwise the noise would be blended into the field
  // and later drawing would be affected too.
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
  for (int y = kNoiseFirstRow; y < render::kPlayFieldHeight; ++y) {
    for (int x = 0; x <= kNoiseLeftEnd; x += 2) {
      // Only pixels of colour 0 take noise, so the picture itself stays intact. Just the even
      // columns are visited, matching those filled on the canvas; the right shift of 200 is even
      // and keeps that match.
      if (getpixel(field, x, y) == 0) putpixel(field, x, y, getpixel(work, x, y - kNoiseRowShift));
    }
    for (int x = kNoiseRightStart; x <= kNoiseRightEnd; x += 2) {
      if (getpixel(field, x, y) == 0)
        putpixel(field, x, y, getpixel(work, x - kNoiseRightShift, y - kNoiseRowShift));
    }
  }
}

void drawTitle() {
  BITMAP* field = render::bitmaps.playField;
  if (resources::systemImages.titlePicture)
    blit(resources::systemImages.titlePicture, field, 0, 0, 0, 0, render::kPlayFieldWidth,
         render::kPlayFieldHeight);
  render::drawText(field, "TORVO", kSubtitleX, kSubtitleY, render::fontVariant::highlighted);
  drawCourseSelector(field);
  if (titleState.hovered != kNoItem) {
    const int k = titleState.hovered;
    // logicTickCounter rises once per tick, so the frame flashes between two colours.
    const int colour = shell::clock.logicTickCounter % 2 ? kHoverColourOdd : render::colour::outline;
    rect(field, 86, 148 + kItemStep * k, 195, 169 + kItemStep * k, colour);
  }
  drawTitleNoise();
  drawPointer(field, false);
  refreshMenuPalette(kTitlePaletteRefresh);
}

void runTitleScreen() {
  prepareTitle();
  render::loadGamePalette();
  render::clearPlayArea();
  clear_to_color(render::bitmaps.playField, 0);
  // The noise builds on what the work bitmap holds, so leftovers of another screen would show in
  // the corners.
  clear_to_color(render::bitmaps.work, 0);
  clear_to_color(render::bitmaps.scaledPlayField, 0);
  blit(resources::systemImages.titlePicture, render::bitmaps.playField, 0, 0, 0, 0, render::kPlayFieldWidth,
       render::kPlayFieldHeight);
  render::presentFrame();
  runMenuLoop(stepTitle, drawTitle);
}

}  // namespace frontend
