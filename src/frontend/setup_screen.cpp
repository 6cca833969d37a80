// The set-up pictures: loading and freeing them, the panel, the preview window's outlines, the frame.
#include "frontend/setup_screen.h"

#include <allegro.h>

#include <cstdio>
#include <initializer_list>

#include "render/colour_tables.h"
#include "resources/system_images.h"
#include "settings/settings.h"

namespace frontend {

// Keeps one shared set of bitmaps for the set-up: loadSetUpImages loads it, the draw functions
// read it and freeSetUpImages empties it. The panel and frame draws do nothing while their picture
// is null, so they can be called before loading or after freeing.
SetUpImages setUpImages = {};

namespace {

constexpr int kIconPathSize = 32;

// Takes the pointer by reference so that the field itself becomes null; releasing it again then
// does nothing.
void release(BITMAP*& image) {
  if (image) destroy_bitmap(image);
  image = nullptr;
}

}  // namespace

void loadSetUpImages() {
  // Loading over a set still held would lose its pointers, so the old one goes first.
  freeSetUpImages();
  SetUpImages& s = setUpImages;
  s.frame = resources::loadRequiredImage("png/system/menu02.png");
  s.panel = resources::loadRequiredImage("png/system/menu02b.png");
  s.topStripe = resources::loadRequiredImage("png/system/menu02t2.png");
  s.leftStripe = resources::loadRequiredImage("png/system/menu02t1.png");
  for (int w = 0; w < kSetUpWeapons; ++w) {
    char path[kIconPathSize];
    // File numbers start at 1: w = 0 reads sc01.png and w = 5 reads sc06.png.
    std::snprintf(path, sizeof path, "png/system/sc%02d.png", w + 1);
    s.icons[w] = resources::loadRequiredImage(path);
  }
  s.taken = resources::loadRequiredImage("png/system/scdone01.png");
}

void freeSetUpImages() {
  SetUpImages& s = setUpImages;
  for (BITMAP** image : {&s.frame, &s.panel, &s.topStripe, &s.leftStripe, &s.taken}) release(*image);
  for (BITMAP*& icon : s.icons) release(icon);
}

void drawSetUpPanel(BITMAP* field) {
  if (setUpImages.panel) draw_sprite(field, setUpImages.panel, kPanelX, kPanelY);
}

void outlinePreviewWindow(BITMAP* field) {
  rect(field, kPreviewLeft, kPreviewTop, kPreviewRight, kPreviewBottom, render::colour::outline);
  rect(field, kPreviewLeft + 1, kPreviewTop + 1, kPreviewRight - 1, kPreviewBottom - 1, render::colour::fill);
}

void drawSetUpFrame(BITMAP* field) {
  if (setUpImages.frame) draw_sprite(field, setUpImages.frame, 0, 0);
}

int horizontalMouseMovement() {
  if (settings::currentControlMethod() != settings::ControlMethod::mouse || !mouse_driver) return 0;
  int mx = 0;
  int my = 0;
  // Allegro hands over both axes at once; the vertical part is dropped.
  get_mouse_mickeys(&mx, &my);
  return mx;
}

}  // namespace frontend
