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

extern BITMAP* playFieldBitmap;        // 280x300, where every frame and menu is drawn
extern BITMAP* workBitmap;             // 280x300, layer effects, title noise, choice boxes
extern BITMAP* letterBitmap;           // 128x24, initials entry
extern BITMAP* scaledPlayFieldBitmap;  // 560x600, the doubled play-field
extern BITMAP* sidebarBitmap;          // 60x300, one sidebar being composed
extern BITMAP* scaledSidebarBitmap;    // 120x600, the doubled sidebar

// Creates the six 8-bit bitmaps in their fixed order, each cleared to index 0.
void createBitmaps();
// Destroys those that exist.
void releaseBitmaps();

}  // namespace render
