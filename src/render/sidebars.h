// The two animated sidebars: the scrolling level picture, its fade-in, the light overlay and the pulsing
// border.
#pragma once

#include <cstdint>

struct BITMAP;

namespace render {

constexpr char kSidebarOverlayPath[] = "png/system/kivvert.png";
constexpr int kSidebarFadeStart = 400;
constexpr int kSidebarFrameStart = 3;
constexpr int kSidebarComposePeriod = 4;  // presented frames

enum class Side : uint8_t { left, right };

enum class BorderDirection : uint8_t { rising, falling };

struct SidebarState {
  float scrollA;        // the picture, scrolling down
  float scrollB;        // the overlay, scrolling up
  float borderColour;   // 24..31
  BorderDirection borderDirection;
  int fadeCounter;
  int frameCounter;
};

extern SidebarState sidebar;

// Loads the overlay image (archive error 201 when it does not decode).
void loadSidebarOverlay();

// Replaces the sidebar picture with the image at path and restarts the fade.
void installSidebarPicture(const char* path);
// Takes ownership of an already loaded picture and restarts the fade.
void setSidebarPicture(BITMAP* picture);

void releaseSidebarImages();

// Advances the animation; on every fourth presented frame composes the side
// (0 left, 1 right, left first) into the sidebar bitmap and returns 0, else
// returns 1 and the screen keeps the previous sidebar.
int drawSidebar(Side whichSide);

}  // namespace render
