// The memory bitmaps every screen draws into, created once at start-up and kept until shutdown.
#pragma once

struct BITMAP;

namespace render {

constexpr int kPlayFieldWidth = 280;
constexpr int kPlayFieldHeight = 300;
constexpr int kLetterBitmapWidth = 128;
constexpr int kLetterBitmapHeight = 24;
constexpr int kSidebarWidth = 60;
constexpr int kSidebarHeight = 300;

// The bitmaps the render code owns: the six created by createBitmaps, the font and the sidebar images it
// reads from the archive. Each one's pixels are drawn by everyone; the pointers change only here.
struct Bitmaps {
  BITMAP* playField;        // 280x300, where every frame and menu is drawn
  BITMAP* work;             // 280x300, layer effects, title noise, choice boxes
  BITMAP* letter;           // 128x24, initials entry
  BITMAP* scaledPlayField;  // 560x600, the doubled play-field
  BITMAP* sidebar;          // 60x300, one sidebar being composed
  BITMAP* scaledSidebar;    // 120x600, the doubled sidebar
  BITMAP* font;             // the 8x8 font (text.h)
  BITMAP* sidebarPicture;   // the current level's 60x300 picture (sidebars.h)
  BITMAP* sidebarOverlay;   // the sidebars' light levels, loaded at start-up
};
extern Bitmaps bitmaps;

// Creates the six 8-bit bitmaps in their fixed order, each cleared to index 0.
void createBitmaps();
// Destroys those that exist.
void releaseBitmaps();

}  // namespace render
