// The initials entry screen: static frame, alphabet cursor and keys, scrolling strips, the closing wipe.
#include "frontend/initials.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "audio/music.h"
#include "frontend/menu.h"
#include "frontend/runs.h"
#include "input/controls.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/present.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "shell/timing.h"

namespace frontend {

// Lets the player enter three initials with the alphabet cursor and Fire or with letter keys,
// between two scrolling strips. initialsEntry loads the images, resets the state, draws the fixed
// parts once and runs the loop, which ends when type() stores the third letter. Steps change
// initialsState; each draw copies the letter under the cursor into the cell of the next initial
// and refreshes only the letters and strips. The result is a pointer into initialsState, so the
// next entry overwrites it.
InitialsState initialsState = {};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

constexpr char kLetterImagePath[] = "png/system/kivfonthi.png";
constexpr char kStripImagePath[] = "png/system/menu01c.png";
constexpr char kInitialsMusic[] = "mod/hiscore.xm";
constexpr int kInitialsLength = 3;
constexpr int kLetterSize = 16;
constexpr int kLastLetterKey = KEY_Y;  // Z is typed with the cursor and Fire
constexpr float kStripASpeed = 0.6f;
constexpr float kStripBSpeed = 0.16f;
constexpr int kStripBRange = 64;
constexpr int kStripBBase = 2;
constexpr int kStripWidth = 57;
constexpr int kStripHeight = 285;
constexpr int kShownLettersWidth = 50;
constexpr int kShownLettersHeight = 17;
constexpr int kLineSize = 48;

BITMAP* letterImage = nullptr;
BITMAP* strip = nullptr;
BITMAP* turnedStrip = nullptr;
// A place counted from 1, or kLevelRecordPlace; kept here because a redraw of the fixed screen
// needs it again.
int entryPlace = kLevelRecordPlace;

int heldLetterKey() {
  for (int code = KEY_A; code <= kLastLetterKey; ++code) {
    if (key[code]) return code;
  }
  // 0 can mean no key because Allegro's letter codes start at 1. With several letters held, the
  // earliest in the alphabet wins.
  return 0;
}

void type(char c) {
  InitialsState& s = initialsState;
  s.typed[s.count++] = c;
  // Terminated after each letter, so typed is a proper string at any count; it needs room for
  // three letters and the zero.
  s.typed[s.count] = '\0';
  if (s.count == kInitialsLength) finishMenuLoop();
}

void moveAlphabetCursor() {
  InitialsState& s = initialsState;
  // A held direction moves the cursor once every kInitialsRepeatTicks ticks, not on every tick.
  if (s.repeatCountdown != 0) return;
  const bool l = controlHeld(input::control::left), r = controlHeld(input::control::right);
  if (!(l || r)) return;
  s.cursor = (s.cursor + (l ? -1 : 1) + kAlphabetLength) % kAlphabetLength;
  playMoveSound();
  s.repeatCountdown = kInitialsRepeatTicks;
}

// Strip A moves down and strip B up, each wrapping after kStripLength. Positions are floats
// because a tick moves less than a pixel: A covers 3 pixels in 5 ticks.
void advanceStrips() {
  InitialsState& s = initialsState;
  s.stripA += kStripASpeed;
  if (s.stripA >= kStripLength) s.stripA -= kStripLength;
  s.stripB -= kStripBSpeed;
  if (s.stripB <= 0.0f) s.stripB += kStripLength;
}

void drawStaticScreen() {
  BITMAP* field = render::bitmaps.playField;
  const int outline = render::colour::outline;
  clear_to_color(field, 0);
  drawMenuBackground();
  rect(field, 4, 4, 274, 296, outline);
  rect(field, 6, 6, 272, 294, outline);
  vline(field, 67, 8, 293, outline);
  vline(field, 212, 8, 293, outline);
  char line[kLineSize];
  render::drawCentredText(field, "Your score", 12, highlighted);
  std::snprintf(line, sizeof line, "%i", static_cast<int>(runScore));
  render::drawCentredText(field, line, 20, normal);
  placeLine(line, sizeof line, entryPlace);
  render::drawCentredText(field, line, 36, highlighted);
  render::drawCentredText(field, "Enter your", 52, highlighted);
  render::drawCentredText(field, "initials", 60, highlighted);
  render::presentFrame();
  // Wipes the letters shown so far, which is how clearing the entry with button 2 also clears them
  // on screen.
  clear_to_color(render::bitmaps.letter, 0);
  waitForRelease();
  // Drops the ticks that piled up during the wait, so they are not run in a burst afterwards.
  shell::clock.pendingTicks = 0;
}

void drawInitials() {
  const InitialsState& s = initialsState;
  BITMAP* field = render::bitmaps.playField;
  BITMAP* work = render::bitmaps.work;
  // With cursor 2 and one letter typed, the cell at x 32 of the image goes to x 16. Cells to the
  // left are untouched and keep the letters already typed.
  blit(letterImage, render::bitmaps.letter, kLetterSize * s.cursor, 0, kLetterSize * s.count, 0, kLetterSize,
       kLetterSize);
  // Allegro's translucent drawing looks colours up through color_map in 8-bit modes, so it has to
  // be set before the strips are drawn.
  color_map = &render::colourTables.trans128;
  const int a = static_cast<int>(s.stripA);
  const int b = static_cast<int>(s.stripB);
  draw_trans_sprite(work, strip, 0, a);
  // A second copy one strip length higher fills the space that opens above the first as it moves
  // down.
  draw_trans_sprite(work, strip, 0, static_cast<int>(s.stripA - kStripLength));
  draw_trans_sprite(work, turnedStrip, 0, b);
  draw_trans_sprite(work, turnedStrip, 0, static_cast<int>(s.stripB - kStripLength));
  blit(render::bitmaps.letter, field, 0, 0, 116, 80, kShownLettersWidth, kShownLettersHeight);
  blit(work, field, 0, 0, 8, 8, kStripWidth, kStripHeight);
  blit(work, field, 0, 0, 214, 8, kStripWidth, kStripHeight);
}

void loadImages() {
  letterImage = resources::loadRequiredImage(kLetterImagePath);
  strip = resources::loadRequiredImage(kStripImagePath);
  turnedStrip = create_bitmap(strip->w, strip->h);
  // A new Allegro bitmap holds undefined pixels and sprite drawing skips the transparent ones, so
  // the copy is cleared first.
  clear_to_color(turnedStrip, 0);
  draw_sprite_vh_flip(turnedStrip, strip, 0, 0);
}

void freeImages() {
  for (BITMAP** image : {&letterImage, &strip, &turnedStrip}) {
    if (*image) destroy_bitmap(*image);
    *image = nullptr;
  }
}

}  // namespace

void placeLine(char* out, int size, int place) {
  if (place == kLevelRecordPlace) {
    std::snprintf(out, size, "Got the highscore!");
    return;
  }
  // Enough for the places 1 to 10 that the score table passes in.
  const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  std::snprintf(out, size, "You got %i%s place", place, suffix);
}

void finishInitials(char* initials) {
  // An entry left at the first letter throughout is replaced by KIV; both are three letters, so
  // the copy fits.
  if (std::strcmp(initials, "AAA") == 0) std::strcpy(initials, "KIV");
}

void resetInitials() {
  InitialsState& s = initialsState;
  s.typed[0] = '\0';
  s.count = 0;
  s.cursor = 0;
  s.repeatCountdown = 0;
  // Starts closed, so a button or letter key still held from before types nothing until it is
  // released.
  s.latch = true;
  s.stripA = 0.0f;
  // Starts strip B at a random height from 2 to 65.
  s.stripB = static_cast<float>(std::rand() % kStripBRange + kStripBBase);
}

void stepInitials() {
  InitialsState& s = initialsState;
  menuService();
  moveAlphabetCursor();
  const bool fire = controlHeld(input::control::fire);
  const bool button2 = controlHeld(input::control::reflectShield);
  if (fire && !s.latch) {
    playConfirmSound();
    type(kInitialsAlphabet[s.cursor]);
    s.latch = true;
  }
  if (!fire && !s.latch) {
    if (const int code = heldLetterKey()) {
      playConfirmSound();
      // Moves the cursor to the typed letter, so KEY_C gives 2; this relies on the alphabet
      // beginning with the letters in key order.
      s.cursor = code - KEY_A;
      type(kInitialsAlphabet[s.cursor]);
      s.latch = true;
    }
  }
  // Button 2 discards all the letters at once, and only when at least one has been typed.
  if (button2 && !s.latch && s.count >= 1) {
    playConfirmSound();
    s.cursor = 0;
    s.latch = true;
    s.count = 0;
    s.typed[0] = '\0';
    drawStaticScreen();
  }
  // The latch opens only when Fire, button 2 and the letter keys are all up, so one press types
  // one letter.
  if (!fire && !button2) s.latch = heldLetterKey() != 0;
  if (s.repeatCountdown > 0) --s.repeatCountdown;
  advanceStrips();
}

const char* initialsEntry(int place) {
  entryPlace = place;
  loadImages();
  audio::startMusic(kInitialsMusic);
  resetInitials();
  clear_to_color(render::bitmaps.work, 0);
  drawStaticScreen();
  runMenuLoop(stepInitials, drawInitials);
  finishInitials(initialsState.typed);
  audio::stopMusic();
  render::closingWipe(kClosingWipeStep);
  freeImages();
  return initialsState.typed;
}

}  // namespace frontend
