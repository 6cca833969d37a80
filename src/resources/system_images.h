// The fixed images start-up loads and keeps until shut down: cursor, ship images, banners, icons, menu and tally pictures.
#pragma once

struct BITMAP;

namespace resources {

constexpr int kShipImageCount = 5;
constexpr int kFirstShipImageSlot = 1;

struct SystemImages {
  BITMAP* cursor;
  BITMAP* begin;
  BITMAP* gameOver;
  BITMAP* complete;
  BITMAP* pause;
  BITMAP* shipIcon;
  BITMAP* shieldIcon;
  BITMAP* continuePrompt;
  BITMAP* warning;
  BITMAP* button;
  BITMAP* menuBoxes;
  BITMAP* titlePicture;
  BITMAP* menuBackground;
  BITMAP* tally;
  BITMAP* tallyAlternate;
};
extern SystemImages systemImages;

// Loads an image that must exist: archive error 200 when it is missing,
// 201 when it does not decode as an 8-bit image.
BITMAP* loadRequiredImage(const char* path);

void loadCursor();
// The ship images into player image slots 1..5, then the banners, icons,
// menu and tally pictures, in that order.
void loadShipAndSystemImages();
void releaseSystemImages();

}  // namespace resources
