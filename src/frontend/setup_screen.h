// The game set-up's pictures and the parts of its screen that every question and the carousel share.
#pragma once

struct BITMAP;

namespace frontend {

constexpr int kSetUpWeapons = 6;

// The preview window: filled, outlined twice, the ship drawn inside.
constexpr int kPreviewLeft = 205;
constexpr int kPreviewTop = 48;
constexpr int kPreviewRight = 278;
constexpr int kPreviewBottom = 198;
constexpr int kPreviewWidth = 73;
constexpr int kPreviewHeight = 150;
constexpr int kPreviewColour = 24;
constexpr int kPanelX = 23;
constexpr int kPanelY = 45;

// Loaded on entering the set-up, freed on leaving it.
struct SetUpImages {
  BITMAP* frame;       // png/system/menu02.png, drawn last over everything
  BITMAP* panel;       // png/system/menu02b.png
  BITMAP* topStripe;   // png/system/menu02t2.png, 20 pixels wide
  BITMAP* leftStripe;  // png/system/menu02t1.png, 20 pixels high
  BITMAP* icons[kSetUpWeapons];
  BITMAP* taken;  // png/system/scdone01.png
};
extern SetUpImages setUpImages;

void loadSetUpImages();
void freeSetUpImages();

// The panel, masked at its place (headless tests run without the pictures).
void drawSetUpPanel(BITMAP* field);
// The preview window's two outlines.
void outlinePreviewWindow(BITMAP* field);
// The frame picture over everything.
void drawSetUpFrame(BITMAP* field);

// The horizontal mouse movement since the last read with the mouse control
// method; 0 with every other method.
int horizontalMouseMovement();

}  // namespace frontend
