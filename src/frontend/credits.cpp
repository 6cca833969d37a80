// The credits screen and the credit lines it shares with the ending.
#include "frontend/credits.h"

#include <allegro.h>

#include <cstring>

#include "frontend/flow.h"
#include "frontend/menu.h"
#include "input/controls.h"
#include "render/bitmaps.h"
#include "render/text.h"

namespace frontend {

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

// Holds the credit texts once and arranges them in two ways. kCredits places them at fixed offsets
// in one tall column, which the credits screen raises by lowering a single shared position.
// kEndingLineText lists them in page order for the ending, with kEndingPageFirst marking where
// each page begins. Changing a string here changes both.
constexpr char kProject[] = "KIV Torvo project";
constexpr char kByline[] = "Free content, free code";
constexpr char kArt1[] = "Pixel art drawn as";
constexpr char kArt2[] = "text grids and made";
constexpr char kArt3[] = "by small generators";
constexpr char kArt4[] = "in the content pack:";
constexpr char kArt5[] = "ships, menus, intro";
constexpr char kDesign2[] = "and everyone who plays";
constexpr char kMusic1[] = "Tracker modules and";
constexpr char kMusic2[] = "samples made in code";
constexpr char kLibrary1[] = "Allegro game library";
constexpr char kLibrary2[] = "DUMB module player";
constexpr char kOthers[] = "And many others :)";
constexpr char kThanks1[] = "Thanks to the makers of";
constexpr char kThanks2[] = "libpng, zlib, libcurl";
constexpr char kThanks3[] = "and of every free tool";
constexpr char kThanks4[] = "this game is built with";
constexpr char kThanks5[] = "And you, for playing!";

constexpr int kCentre = 140;
constexpr int kHalfGlyph = 4;

}  // namespace

// Offsets grow by 8 within a group and by 16 between groups. The number of entries must equal
// kCreditLines: a missing one would leave a null text that drawCreditLine passes to strlen.
const CreditLine kCredits[kCreditLines] = {
    {"KIV Torvo", 2, normal},     {kByline, 10, normal},           {"Code", 26, normal},
    {kProject, 34, highlighted},  {"Design/Graphics", 50, normal}, {kProject, 58, highlighted},
    {kArt1, 66, highlighted},     {kArt2, 74, highlighted},        {kArt3, 82, highlighted},
    {kArt4, 90, highlighted},     {kArt5, 98, highlighted},        {"Game Design", 114, normal},
    {kProject, 122, highlighted}, {kDesign2, 130, highlighted},    {"Level Design", 146, normal},
    {kProject, 154, highlighted}, {"Music", 170, normal},          {kMusic1, 178, highlighted},
    {kMusic2, 186, highlighted},  {kLibrary1, 202, highlighted},   {kLibrary2, 210, highlighted},
    {kOthers, 218, highlighted},  {kThanks1, 234, highlighted},    {kThanks2, 242, highlighted},
    {kThanks3, 250, highlighted}, {kThanks4, 258, highlighted},    {kThanks5, 266, highlighted},
};

// The single spaces are blank lines that keep the spacing within a page. Adding or removing a line
// shifts every later page start in kEndingPageFirst.
const char* const kEndingLineText[kEndingLines] = {
    // Page 0.
    "Code", kProject, " ", "Design/Graphics", kProject, kArt1, kArt2, kArt3, kArt4, kArt5,
    // Page 1.
    "Game Design", kProject, kDesign2, " ", "Level Design", kProject,
    // Page 2.
    " ", "Music", kMusic1, kMusic2, " ", kLibrary1, kLibrary2, kOthers,
    // Page 3.
    kThanks1, kThanks2, kThanks3, kThanks4, kThanks5,
    // Page 4.
    "Thanks for playing!", " ", "The End", " "};
const int kEndingPageFirst[kEndingPages + 1] = {0, 10, 16, 24, 29, 32};

CreditsState creditsState = {kCreditStart};

namespace {

void drawCreditLine(BITMAP* field, const CreditLine& line) {
  const int length = static_cast<int>(std::strlen(line.text));
  // Centres the text by taking 4 pixels, half a glyph, off the centre for each character: the 9
  // letters of "KIV Torvo" start at 140 - 36 = 104.
  render::drawText(field, line.text, kCentre - kHalfGlyph * length, creditsState.position + line.offset,
                   line.variant);
}

}  // namespace

void stepCredits() {
  menuService();
  if (mouseButton1() || key[KEY_ENTER] || controlHeld(input::control::fire) || key[KEY_ESC]) {
    playConfirmSound();
    goTo(Screen::title);
    return;
  }
  // The text rises one pixel per tick and stops after 300 ticks, when each line rests at its own
  // offset.
  if (creditsState.position > 0) --creditsState.position;
}

void drawCredits() {
  BITMAP* field = render::bitmaps.playField;
  drawMenuBackground();
  for (const CreditLine& line : kCredits) drawCreditLine(field, line);
}

void runCreditsScreen() {
  // Reset on every entry, or a second visit would start where the last one stopped.
  creditsState.position = kCreditStart;
  runMenuLoop(stepCredits, drawCredits);
}

}  // namespace frontend
