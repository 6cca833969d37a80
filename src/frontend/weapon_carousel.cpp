// The weapon carousel: turning by steps, the two picks with the taken icons, the weave of the preview ship,
// drawing the ring.
#include "frontend/weapon_carousel.h"

#include <allegro.h>

#include <cmath>
#include <cstring>

#include "frontend/menu.h"
#include "frontend/preview_ship.h"
#include "frontend/setup_screen.h"
#include "input/controls.h"
#include "player/loadout.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/text.h"
#include "shell/timing.h"
#include "things/thing.h"

namespace frontend {

// Runs the screen where the player picks two weapons from a ring of six icons while a preview ship
// shows the one in front. runWeaponCarousel resets the shared state, then hands stepCarousel and
// drawCarousel to the menu loop; the step changes that state and the drawing only reads it. Most
// of it hangs on rotation: zero means at rest, when a turn or a pick can begin and the ship fires,
// and any other value means a step is under way. Picks go straight into the player's loadout.
CarouselState carousel = {};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

constexpr float kBaseX = 90.0f;
constexpr float kBaseY = 111.0f;
constexpr float kRingShrink = 2.6f;
constexpr float kRingCentreX = 100.0f;
constexpr float kRingCentreY = 116.0f;
constexpr double kRadiansPerStep = 2.0 * 3.14159265358979323846 / 256.0;
constexpr int kIconWidth = 26;  // the outline box's extent from the icon's corner
constexpr int kIconHeight = 17;
constexpr int kLabelCentre = 13;
constexpr int kLabelLine = 8;
constexpr int kFrontOutline = 15;
constexpr int kItemOutline = 53;
constexpr int kDescriptionX = 176;
constexpr int kDescriptionY = 204;
constexpr float kStripeSpeed = 0.5f;
constexpr float kStripeTile = 20.0f;
constexpr int kTopStripes = 14;
constexpr int kLeftStripes = 15;
constexpr int kWeaveLeftEnd = 32;
constexpr int kWeaveStillEnd = 64;
constexpr int kWeaveRightEnd = 96;
constexpr int kWeaveCycle = 128;

// Weapons whose shots follow the ship sideways: the preview weaves to show it.
bool weaves(int weapon) {
  return player::isWeapon(weapon, player::Weapon::plasma) ||
         player::isWeapon(weapon, player::Weapon::vCannon);
}

struct WeaponText {
  const char* lines[2];
  const char* description;
};
// Indexed by weapon number, not by ring item. The first line must not be null, because drawLabel
// measures it without a test; a null second line makes a one-line label.
const WeaponText kWeaponText[kCarouselItems] = {
    {{"Bots", nullptr}, "Bots\n\nPower  ***\nRange  **\nTarget Multi\nType   Impact"},
    {{"Velocity", "Cannon"}, "Velocity C.\n\nPower  ***\nRange  **\nTarget Mixed\nType   Impact"},
    {{"Spread", "Laser"}, "Spread Laser\n\nPower  *\nRange  ***\nTarget Multi\nType   Impact"},
    {{"Missles", nullptr}, "Missiles\n\nPower  ***\nRange  *\nTarget Single\nType   Impact"},
    {{"Implosion", nullptr}, "Implosion\n\nPower  ***\nRange  **\nTarget Single\nType   Pierce"},
    {{"Plasma", "Stream"}, "Plasma Stream\n\nPower  **\nRange  ***\nTarget Multi\nType   Pierce"},
};

// Adding the item count first keeps the remainder from going negative: i = -1 gives 5 % 6 = 5. It
// holds down to i = -6, enough for the single shifts made here.
int wrappedItem(int i) { return (i + kCarouselItems) % kCarouselItems; }

void turnAll(float by) {
  for (CarouselItem& item : carousel.items) item.angle += by;
}

// Steps 2 and 3 of a tick: a new step begins (direction -1 or +1).
void startStep(float direction) {
  // Rotation leaves zero here, which shuts out a second step or a pick in the same tick. The
  // angles move by the same amount, so ring and counter stay together: 3 now, 6 after
  // advanceRotation in this tick, and 42 on the thirteenth tick.
  carousel.rotation = kTurnSpeed * direction;
  turnAll(kTurnSpeed * direction);
  things::freeAllThings();  // the preview's shots go with the old weapon
  player::loadout.current = 0;
  playMoveSound();
}

// The caller must have checked that the ring is at rest, the front item is not taken and a pick is
// left. The count is read before it is raised, so the first pick fills loadout.first and the
// second loadout.second.
void pickFrontWeapon() {
  CarouselState& c = carousel;
  CarouselItem& item = c.items[c.front];
  if (c.picks == 0) player::loadout.first = item.weapon;
  if (c.picks == 1) player::loadout.second = item.weapon;
  item.taken = true;
  ++c.picks;
  if (c.picks == 1) {
    // The next weapon comes to the front by itself.
    c.rotation = kAutoTurnStart;
    // The turn is positive and so ends in finishStep(-1): a first pick on item 5 (weapon 0) brings
    // item 4 (weapon 1) forward.
    turnAll(kAutoTurnStart);
    switchPreviewWeapon(item.weapon, false);
    player::loadout.current = 0;
  }
  playConfirmSound();
}

// The shift has the opposite sign to the turn, since a negative turn brings the item 42 ahead down
// to the front. From item 5, a shift of 1 gives item 0 and a shift of -1 gives item 4. The front
// must change before frontWeapon() is asked.
void finishStep(int frontShift) {
  CarouselState& c = carousel;
  c.rotation = 0.0f;
  c.front = wrappedItem(c.front + frontShift);
  switchPreviewWeapon(frontWeapon(), true);
  player::loadout.current = frontWeapon();
  c.weave = kWeaveRest;
}

void advanceRotation() {
  CarouselState& c = carousel;
  if (c.rotation >= 1.0f) {
    c.rotation += kTurnSpeed;
    turnAll(kTurnSpeed);
    // Testing for equality would miss the automatic turn, which starts at 2 and counts 5, 8 and so
    // on to 41 and 44.
    if (c.rotation >= kItemSpacing) finishStep(-1);
  } else if (c.rotation <= -1.0f) {
    c.rotation -= kTurnSpeed;
    turnAll(-kTurnSpeed);
    if (c.rotation <= -kItemSpacing) finishStep(1);
  }
}

// The preview ship's inputs: it always fires at rest and weaves with the weapons that follow it.
void setPreviewControls() {
  CarouselState& c = carousel;
  using namespace input::control;
  // Cleared first, because the lines below only ever press controls.
  input::clearControls();
  if (c.rotation == 0.0f) input::controlState[fire] = 1;
  if (!weaves(player::loadout.current)) return;
  // The counter runs from 0 to 128. A step leaves it at 32 and this line makes it 33 in the same
  // tick, so the ship holds still up to 63, goes right from 64 to 95, holds still again, then goes
  // left from 0 to 31. Both sideways stretches last 32 ticks, so they balance.
  if (++c.weave > kWeaveCycle) c.weave = 0;
  if (c.weave < kWeaveLeftEnd) input::controlState[left] = 1;
  if (c.weave >= kWeaveStillEnd && c.weave < kWeaveRightEnd) input::controlState[right] = 1;
}

void advanceStripes() {
  CarouselState& c = carousel;
  c.stripeA += kStripeSpeed;
  // The stripes repeat every 20 pixels, so taking off one tile length does not show: 19.5 + 0.5
  // becomes 0.
  if (c.stripeA >= kStripeTile) c.stripeA -= kStripeTile;
  c.stripeB += kStripeSpeed;
  if (c.stripeB >= kStripeTile) c.stripeB -= kStripeTile;
}

void drawLabel(BITMAP* field, const WeaponText& text, float x, float y) {
  const int lines = text.lines[1] ? 2 : 1;
  for (int n = 0; n < lines; ++n) {
    const float length = static_cast<float>(std::strlen(text.lines[n]));
    // Takes off half the width at 8 pixels a character: "Spread" has 6, so it starts at x + 13 -
    // 24 = x - 11.
    const int lx = static_cast<int>(x + kLabelCentre - 4.0f * length);
    // Lines stack upwards from the icon's top: two sit at y - 16 and y - 8, a single one at y - 8.
    const int ly = static_cast<int>(y) - kLabelLine * (lines - n);
    render::drawOpaqueText(field, text.lines[n], lx, ly, highlighted);
  }
}

void drawItems(BITMAP* field) {
  const CarouselState& c = carousel;
  for (int i = 0; i < kCarouselItems; ++i) {
    const CarouselItem& item = c.items[i];
    float x = 0.0f;
    float y = 0.0f;
    carouselItemPosition(item, &x, &y);
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    BITMAP* icon = item.taken ? setUpImages.taken : setUpImages.icons[item.weapon];
    if (icon) draw_sprite(field, icon, ix, iy);
    drawLabel(field, kWeaponText[item.weapon], x, y);
    const bool lit = i == c.front && c.blink && c.rotation == 0.0f;
    rect(field, ix, iy, ix + kIconWidth, iy + kIconHeight, lit ? kFrontOutline : kItemOutline);
  }
}

void drawPreview(BITMAP* field) {
  BITMAP* work = render::bitmaps.work;
  clear_to_color(work, kPreviewColour);
  drawPreviewShip(work);
  blit(work, field, 0, 0, kPreviewLeft, kPreviewTop, kPreviewWidth, kPreviewHeight);
}

void drawStripes(BITMAP* field) {
  const CarouselState& c = carousel;
  if (setUpImages.topStripe) {
    for (int k = 0; k < kTopStripes; ++k)
      draw_sprite(field, setUpImages.topStripe, static_cast<int>(kStripeTile * k + c.stripeA), 0);
  }
  if (setUpImages.leftStripe) {
    for (int k = 0; k < kLeftStripes; ++k)
      draw_sprite(field, setUpImages.leftStripe, 0, static_cast<int>(kStripeTile * k + c.stripeB));
  }
}

}  // namespace

void resetCarousel(bool fixedPair) {
  CarouselState& c = carousel;
  // Wiping everything also clears done, abandoned and lastFrameShown, which would otherwise carry
  // the end of one run into the next.
  c = {};
  // Item 5 (weapon 0) starts at the front, the others a step apart after it.
  for (int i = 0; i < kCarouselItems; ++i) {
    CarouselItem& item = c.items[i];
    item.weapon = kCarouselItems - 1 - i;
    item.taken = false;
    item.baseX = kBaseX;
    item.baseY = kBaseY;
    // Item 5 gets 0, item 0 gets 42, item 1 gets 84 and item 4 gets 210.
    item.angle = kItemSpacing * static_cast<float>(wrappedItem(i + 1));
  }
  c.front = kFirstFrontItem;
  c.fixedPair = fixedPair;
  c.picks = fixedPair ? kPicksNeeded : 0;
}

int frontWeapon() { return carousel.items[carousel.front].weapon; }

// Turns the base point about the origin, divides by the shrink factor and moves the result to the
// ring's centre. At angle 0 the base (90, 111) gives 90 / 2.6 + 100 = 134.6 and 111 / 2.6 + 116 =
// 158.7, the front place.
void carouselItemPosition(const CarouselItem& item, float* x, float* y) {
  const double t = static_cast<double>(item.angle) * kRadiansPerStep;
  const double rx = item.baseX * std::cos(t) - item.baseY * std::sin(t);
  const double ry = item.baseY * std::cos(t) + item.baseX * std::sin(t);
  *x = static_cast<float>(rx / kRingShrink) + kRingCentreX;
  *y = static_cast<float>(ry / kRingShrink) + kRingCentreY;
}

void stepCarousel() {
  CarouselState& c = carousel;
  menuService();
  const int movement = horizontalMouseMovement();
  using namespace input::control;
  if (c.rotation == 0.0f && (controlHeld(left) || movement > 0)) startStep(-1.0f);
  if (c.rotation == 0.0f && (controlHeld(right) || movement < 0)) startStep(1.0f);
  if (c.rotation == 0.0f && (controlHeld(fire) || mouseButton1()) && !c.items[c.front].taken &&
      c.picks < kPicksNeeded)
    pickFrontWeapon();
  // Tested before the pick count, so Esc wins even on the tick that would have ended the loop, and
  // done stays false.
  if (key[KEY_ESC]) {
    c.abandoned = true;
    finishMenuLoop();
    return;
  }
  if (c.picks == kPicksNeeded) {
    // One more frame shows the last pick at rest; the tick after it ends the loop.
    if (c.lastFrameShown) {
      c.done = true;
      finishMenuLoop();
    }
    c.lastFrameShown = true;
    // A direction held on this tick may have begun a step above; zero keeps the description on the
    // last frame.
    c.rotation = 0.0f;
    return;
  }
  advanceRotation();
  c.blink = !c.blink;
  advanceStripes();
  // Comes after advanceRotation, so the ship fires in the very tick a step ends, and before the
  // preview tick that flies it by these controls.
  setPreviewControls();
  runPreviewTick();
  ++shell::clock.logicTickCounter;
}

void drawCarousel() {
  const CarouselState& c = carousel;
  BITMAP* field = render::bitmaps.playField;
  drawSetUpPanel(field);
  if (c.fixedPair) {
    rectfill(field, kPreviewLeft, kPreviewTop, kPreviewRight, kPreviewBottom, kPreviewColour);
  } else {
    if (c.rotation == 0.0f)
      render::drawOpaqueText(field, kWeaponText[frontWeapon()].description, kDescriptionX, kDescriptionY,
                             normal);
    drawItems(field);
    drawPreview(field);
  }
  outlinePreviewWindow(field);
  drawStripes(field);
  drawSetUpFrame(field);
}

bool runWeaponCarousel(bool fixedPair) {
  resetCarousel(fixedPair);
  runMenuLoop(stepCarousel, drawCarousel);
  return carousel.done;
}

}  // namespace frontend
