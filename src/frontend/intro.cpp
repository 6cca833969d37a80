// The intro sequence: its pictures, the scene clock, static between scenes, scene 7's sprites, each scene's
// drawing.
#include "frontend/intro.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "audio/music.h"
#include "frontend/flow.h"
#include "frontend/menu.h"
#include "input/controls.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/sidebars.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "shell/random_table.h"
#include "shell/timing.h"

namespace frontend {

// Plays ten timed scenes of scrolling pictures, with short static between them, until they run out
// or the player skips. runIntro loads the pictures, clears the state and hands stepIntro and
// drawIntro to the menu loop. stepIntro owns the scene clock: it counts ticks, moves to the next
// scene and fills the sprite records on entering scene 7. drawIntro reads that clock to choose
// static or a scene, and the scrolling pictures take their places from the tick; the sprites alone
// carry positions from draw to draw. The pictures must stay loaded until the loop has returned.
IntroState introState = {};

namespace {

constexpr char kIntroMusic[] = "mod/intro.it";
constexpr char kIntroSidebar[] = "png/system/sidebar_core1.png";
// The longest name, ship_blueprint_a, makes a path of 37 characters plus the end zero; a path that
// did not fit would be cut short and name another file.
constexpr int kPathSize = 48;
constexpr float kScrollRate = -0.5434782608695652f;  // e per scene tick: 100 pixels over a scene
constexpr int kStarsRise = 6;                        // scene 0 and 9: a pixel every six ticks
constexpr int kScrollTextWidth = 266;
constexpr int kScrollTextRepeat = 300;
constexpr int kBannerRepeat = 420;
constexpr int kBannerLowY = 286;
constexpr int kShipSprite = 0;
constexpr int kFrontShots = 23;  // records 1..23
constexpr int kBackShots = 24;   // records 24..47

using namespace introImage;

// The order must match the introImage enum, whose values index both this table and images.
const char* const kImageNames[count] = {"stars",
                                        "text",
                                        "pilot_in_ship",
                                        "scroll_text_2",
                                        "cave",
                                        "big_ugly",
                                        "ship_blueprint_a",
                                        "ship_blueprint_b",
                                        "metal",
                                        "kiv_logo",
                                        "beach",
                                        "crystal_outline",
                                        "pilot_stand",
                                        "scroll_text_3",
                                        "ocean_reef",
                                        "ocean_deep",
                                        "ocean_head",
                                        "nebula",
                                        "scroll_text_1",
                                        "ship_profile",
                                        "eshot_1",
                                        "eshot_2",
                                        "moon_surface",
                                        "galaxy",
                                        "phoenix",
                                        "title_bg",
                                        "planet",
                                        "kiv_title"};

BITMAP* images[count] = {};

void loadImages() {
  for (int i = 0; i < count; ++i) {
    char path[kPathSize];
    std::snprintf(path, sizeof path, "png/system/intro_%s.png", kImageNames[i]);
    images[i] = resources::loadRequiredImage(path);
  }
}

// The loop variable refers to the slot itself, so the null lands in images; masked and translucent
// then skip it, and a second call frees nothing twice.
void freeImages() {
  for (BITMAP*& image : images) {
    if (image) destroy_bitmap(image);
    image = nullptr;
  }
}

int towardZero(float v) { return static_cast<int>(v); }

void masked(int image, int x, int y) {
  if (images[image]) draw_sprite(render::bitmaps.playField, images[image], x, y);
}

// Blends through the global color_map, so a table must be set first; drawIntro sets trans128
// before each scene.
void translucent(int image, int x, int y) {
  if (images[image]) draw_trans_sprite(render::bitmaps.playField, images[image], x, y);
}

// Writes one byte per pixel straight into the rows, which needs an 8-bit bitmap. A rand value of
// 30 gives colour 30 % 12 + 15 = 21.
void drawStatic() {
  BITMAP* field = render::bitmaps.playField;
  for (int y = 0; y < field->h; ++y) {
    for (int x = 0; x < field->w; ++x)
      field->line[y][x] = static_cast<unsigned char>(std::rand() % kStaticColours + kStaticFirstColour);
  }
}

// Scenes 1 and 5: a picture rising and a text column down each side.
void drawRisingPicture(int picture, int column, float e) {
  masked(picture, 0, towardZero(e));
  const int top = towardZero(2.0f * e);
  // Truncating the scroll before adding it keeps the two copies exactly 300 apart. At tick 100, 2e
  // is about -108.7: top is -108 and below is 300 - 108 = 192, while truncating the whole sum
  // would give 191 and a wobbling seam.
  const int below = kScrollTextRepeat - towardZero(-2.0f * e);
  for (int x : {0, kScrollTextWidth}) {
    masked(column, x, top);
    masked(column, x, below);
  }
}

void drawFourCopies(int image, const int (&xy)[4][2], int k) {
  for (const auto& p : xy) translucent(image, p[0], k + p[1]);
}

// Sprites move here and not in stepIntro, so their speed follows redraws. The layer test lets each
// active sprite through in one of the two passes, so it moves once per call.
void moveAndDrawSprites() {
  for (IntroLayer layer : {IntroLayer::behind, IntroLayer::inFront}) {
    for (IntroSprite& s : introState.sprites) {
      if (!s.active || s.layer != layer) continue;
      s.vx += s.ax;
      s.vy += s.ay;
      s.x += s.vx;
      s.y += s.vy;
      masked(s.image, towardZero(s.x), towardZero(s.y));
    }
  }
}

// m is the scene's tick. Both e and h run from 0 downward, so adding them moves a picture up or
// left, and subtracting them moves it down or right.
void drawScene(int scene, int m) {
  const float e = kScrollRate * static_cast<float>(m);
  const float h = -static_cast<float>(m) / 2.0f;
  constexpr int kUglies[4][2] = {{12, 0}, {160, 42}, {44, 176}, {140, 250}};
  constexpr int kCrystals[4][2] = {{32, 0}, {180, 42}, {44, 208}, {140, 250}};
  switch (scene) {
    case 0:
      masked(stars, 0, -m / kStarsRise);
      masked(text, 0, 0);
      break;
    case 1:
      drawRisingPicture(pilotInShip, scrollText2, e);
      break;
    case 2:
      masked(cave, 0, towardZero(h));
      // The copies rise at two thirds of the cave's speed: at tick 90 the cave is at -45 and their
      // offset is -30.
      drawFourCopies(bigUgly, kUglies, towardZero(2.0f * h / 3.0f));
      break;
    case 3:
      masked(shell::clock.logicTickCounter % 2 == 0 ? blueprintA : blueprintB, 114, towardZero(e));
      // The metal and the logo slide down while the blueprint rises; both start at -100, the logo
      // moving twice as fast.
      masked(metal, 0, towardZero(-100.0f - e / 2.0f));
      translucent(kivLogo, 0, towardZero(-e - 100.0f));
      break;
    case 4:
      masked(beach, 0, towardZero(h));
      drawFourCopies(crystalOutline, kCrystals, towardZero(1.5f * h));
      break;
    case 5:
      drawRisingPicture(pilotStand, scrollText3, e);
      break;
    case 6:
      masked(oceanReef, 0, towardZero(h / 2.0f));
      translucent(oceanDeep, 0, towardZero(h));
      // Only the head is blended through trans64; the table is put back so that later translucent
      // drawing gets trans128 again.
      color_map = &render::colourTables.trans64;
      translucent(oceanHead, 0, towardZero((h + 90.0f) * 2.0f / 3.0f));
      color_map = &render::colourTables.trans128;
      break;
    case 7:
      masked(nebula, towardZero(e), 0);
      moveAndDrawSprites();
      masked(scrollText1, towardZero(2.0f * e), 0);
      masked(scrollText1, towardZero(2.0f * e + kBannerRepeat), 0);
      // The lower banner runs half a repeat, 210 pixels, out of step with the upper one; its
      // second copy lies 420 to the left to fill the side that the shift leaves open.
      masked(scrollText1, towardZero(2.0f * e + kBannerRepeat / 2), kBannerLowY);
      masked(scrollText1, towardZero(2.0f * e + kBannerRepeat / 2) - kBannerRepeat, kBannerLowY);
      break;
    case 8:
      translucent(moonSurface, 0, 0);
      masked(galaxy, 0, towardZero(h));
      translucent(phoenix, 80, towardZero((h + 160.0f) * 1.5f));
      break;
    default:
      masked(titleBackground, 0, 0);
      translucent(planet, -26, 30 - m / kStarsRise);
      masked(kivTitle, 0, 0);
      render::drawText(render::bitmaps.playField, "TORVO", 234, 199, render::fontVariant::highlighted);
      break;
  }
}

// Each sprite uses four random values. The last two choose between two speeds per axis: with speed
// 1 and spread 0.5, a component is -1 or -1.5, so the shots drift up and left.
IntroSprite randomSprite(int base, float speed, float spread, IntroLayer layer, int image) {
  auto next = [] { return shell::nextRandomValue(shell::kFirstCursor); };
  IntroSprite s = {};
  s.x = static_cast<float>(next() % render::kPlayFieldWidth + base);
  s.y = static_cast<float>(next() % render::kPlayFieldHeight + base);
  s.vx = -speed - spread * static_cast<float>(next() % 2);
  s.vy = -speed - spread * static_cast<float>(next() % 2);
  s.layer = layer;
  s.image = image;
  s.active = true;
  return s;
}

// finishMenuLoop only sets a flag, so the calling step must return by itself; the clean-up is left
// to runIntro.
void endIntro() {
  introState.ended = true;
  finishMenuLoop();
}

}  // namespace

bool introStaticFrame(int scene, int tick) {
  if (scene == 0) return tick >= kFirstStaticTick;
  // Scene 9 has no static and runs straight to its end; scene 10 is static at every tick, so it
  // never reaches drawScene's default case.
  return scene >= kIntroScenes || (scene < kIntroScenes - 1 && tick >= kStaticTick);
}

void resetIntro() { introState = {}; }

void setUpIntroSprites() {
  IntroSprite* s = introState.sprites;
  // The ship enters from above the left corner and slows by 0.008 per draw: after 100 draws x is
  // -200 + 210 - 40.4 = -30.4.
  s[kShipSprite] = {-200.0f, -166.0f, 2.1f, 2.1f, -0.008f, -0.008f, IntroLayer::inFront, shipProfile, true};
  // Each coordinate and velocity component takes a fresh value, in that order.
  for (int i = 1; i <= kFrontShots; ++i)
    s[i] = randomSprite(120, 1.0f, 0.5f, IntroLayer::inFront, enemyShot1);
  for (int i = kFrontShots + 1; i <= kFrontShots + kBackShots; ++i)
    s[i] = randomSprite(160, 0.5f, 0.25f, IntroLayer::behind, enemyShot2);
}

void stepIntro() {
  IntroState& s = introState;
  // Must come first: it refreshes the control state that the skip test below reads.
  menuService();
  // The scene test also guards the kSceneTicks lookup below, which has no entry for scene 10.
  if (controlHeld(input::control::fire) || mouseButton1() || key[KEY_ESC] || s.scene >= kIntroScenes) {
    endIntro();
    return;
  }
  if (++s.tick >= kSceneTicks[s.scene]) {
    s.tick = 0;
    ++s.scene;
    // Clears the records before the set-up, which would otherwise have its new sprites switched
    // off again.
    for (IntroSprite& sprite : s.sprites) sprite.active = false;
    if (s.scene == kSpriteScene) setUpIntroSprites();
  }
  ++shell::clock.logicTickCounter;
}

void drawIntro() {
  const IntroState& s = introState;
  clear_to_color(render::bitmaps.playField, 0);
  color_map = &render::colourTables.trans128;
  if (introStaticFrame(s.scene, s.tick)) {
    drawStatic();
  } else {
    drawScene(s.scene, s.tick);
  }
}

void runIntro() {
  audio::startMusic(kIntroMusic);
  render::loadGamePalette();
  render::installSidebarPicture(kIntroSidebar);
  loadImages();
  resetIntro();
  shell::clock.logicTickCounter = 0;
  runMenuLoop(stepIntro, drawIntro);
  // The draw callback uses these pictures, so they are freed only once the loop has returned.
  freeImages();
  render::clearPlayArea();
  // Waits until the key or button that skipped the intro is up, so that it does not act on the
  // next screen too.
  waitForRelease();
  render::loadGamePalette();
  render::clearPlayArea();
  goTo(Screen::returnToFrontEnd);
}

}  // namespace frontend
