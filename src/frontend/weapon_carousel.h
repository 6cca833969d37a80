// The weapon carousel of the game set-up: six weapons on a turning ring, two picks, the live preview.
#pragma once

namespace frontend {

constexpr int kCarouselItems = 6;
constexpr int kFirstFrontItem = 5;      // item 5 carries weapon 0
constexpr float kItemSpacing = 42.0f;   // 256ths of a turn between items: one step
constexpr float kTurnSpeed = 3.0f;      // per tick
constexpr float kAutoTurnStart = 2.0f;  // the turn after the first pick starts here
constexpr int kWeaveRest = 32;          // where the weave starts after a step
constexpr int kPicksNeeded = 2;

struct CarouselItem {
  int weapon;  // 5 - the item's index
  bool taken;
  float baseX, baseY;
  float angle;
};

struct CarouselState {
  CarouselItem items[kCarouselItems];
  int front;       // the item at the front
  float rotation;  // 0 at rest; counts a step of 42 up or down
  int picks;
  bool fixedPair;  // Absorb, Chain and Death: nothing to pick, nothing shown
  bool lastFrameShown;
  bool done;
  bool abandoned;
  bool blink;
  int weave;
  float stripeA, stripeB;
};
extern CarouselState carousel;

// The carousel at rest with weapon 0 in front; a fixed pair counts as picked.
void resetCarousel(bool fixedPair);
int frontWeapon();

// One tick (starts with menu service): turning, picking, Esc, the preview ship.
void stepCarousel();
// One frame: panel, description, the ring of icons, preview, outlines, stripes, frame.
void drawCarousel();

// Item i's place on the screen for its angle: (X, Y) before truncation.
void carouselItemPosition(const CarouselItem& item, float* x, float* y);

// Runs the carousel loop until two weapons are picked (true) or Esc (false).
bool runWeaponCarousel(bool fixedPair);

}  // namespace frontend
