// Loading and releasing the fixed images of start-up.
#include "resources/system_images.h"

#include <allegro.h>

#include <cstdio>

#include "resources/archive.h"
#include "resources/png.h"
#include "resources/sprites.h"
#include "shell/errors.h"

namespace resources {

// Loads the fixed pictures through one checked loader and keeps them in global slots. The cursor
// is loaded on its own; the ship images go into the player image slots of sprites, which
// releaseSystemImages leaves alone. The other pictures are reached through a table of member
// pointers that loading and releasing share, so a new row there is covered by both.
SystemImages systemImages;

namespace {

struct ImagePath {
  BITMAP* SystemImages::*field;
  const char* path;
};

// In the order start-up loads them.
constexpr ImagePath kSystemImagePaths[] = {
    {&SystemImages::begin, "png/system/begin.png"},
    {&SystemImages::gameOver, "png/system/gameover.png"},
    {&SystemImages::complete, "png/system/comp.png"},
    {&SystemImages::pause, "png/system/pause.png"},
    {&SystemImages::shipIcon, "png/system/pshipicon.png"},
    {&SystemImages::shieldIcon, "png/system/rsicon.png"},
    {&SystemImages::continuePrompt, "png/system/continue.png"},
    {&SystemImages::warning, "png/system/warning.png"},
    {&SystemImages::button, "png/system/button01.png"},
    {&SystemImages::menuBoxes, "png/system/menu01b.png"},
    {&SystemImages::titlePicture, "png/system/menu01.png"},
    {&SystemImages::menuBackground, "png/system/menu01bg.png"},
    {&SystemImages::tally, "png/system/endlevel.png"},
    {&SystemImages::tallyAlternate, "png/system/endlevel2.png"},
};

// Takes the pointer by reference so that the slot itself becomes null; releasing it again then
// does nothing.
void release(BITMAP*& image) {
  if (image) destroy_bitmap(image);
  image = nullptr;
}

}  // namespace

BITMAP* loadRequiredImage(const char* path) {
  BITMAP* image = loadArchiveImage(path);
  if (!image || bitmap_color_depth(image) != 8) {
    // An image that decoded at another depth still has to be freed before the error is raised.
    if (image) destroy_bitmap(image);
    shell::archiveError(shell::archive::readError, bareName(path));
  }
  return image;
}

void loadCursor() {
  release(systemImages.cursor);
  systemImages.cursor = loadRequiredImage("png/system/cursor.png");
}

void loadShipAndSystemImages() {
  for (int i = 0; i < kShipImageCount; ++i) {
    char path[64];
    // File numbers start at 1: i = 0 loads pship01.png into slot 1, i = 4 loads pship05.png into
    // slot 5.
    std::snprintf(path, sizeof path, "png/game/pship%02d.png", i + 1);
    BITMAP*& slot = sprites.playerImages[kFirstShipImageSlot + i];
    // Freeing the old image first lets the function run again without leaking.
    release(slot);
    slot = loadRequiredImage(path);
  }
  for (const ImagePath& image : kSystemImagePaths) {
    BITMAP*& slot = systemImages.*image.field;
    release(slot);
    slot = loadRequiredImage(image.path);
  }
}

void releaseSystemImages() {
  release(systemImages.cursor);
  for (const ImagePath& image : kSystemImagePaths) release(systemImages.*image.field);
}

}  // namespace resources
