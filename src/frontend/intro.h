// The intro: ten timed scenes of scrolling pictures, static between them, the flying sprites of scene 7.
#pragma once

#include <cstdint>

namespace frontend {

constexpr int kIntroScenes = 10;
constexpr int kSceneTicks[kIntroScenes] = {369, 184, 185, 184, 185, 184, 185, 184, 185, 415};
constexpr int kFirstStaticTick = 365;  // scene 0's last ticks are static
constexpr int kStaticTick = 180;       // and those of scenes 1..8
constexpr int kStaticColours = 12;     // static in colours 15..26
constexpr int kStaticFirstColour = 15;
constexpr int kIntroSprites = 64;
constexpr int kSpriteScene = 7;

namespace introImage {
enum {
  stars,
  text,
  pilotInShip,
  scrollText2,
  cave,
  bigUgly,
  blueprintA,
  blueprintB,
  metal,
  kivLogo,
  beach,
  crystalOutline,
  pilotStand,
  scrollText3,
  oceanReef,
  oceanDeep,
  oceanHead,
  nebula,
  scrollText1,
  shipProfile,
  enemyShot1,
  enemyShot2,
  moonSurface,
  galaxy,
  phoenix,
  titleBackground,
  planet,
  kivTitle,
  count
};
}  // namespace introImage

// Which pass draws a sprite: those behind first, then those in front.
enum class IntroLayer : uint8_t { behind, inFront };

struct IntroSprite {
  float x, y;
  float vx, vy;
  float ax, ay;
  IntroLayer layer;
  int image;
  bool active;
};

struct IntroState {
  int scene;  // 0..9, then 10: one last static frame
  int tick;   // m
  bool ended;
  IntroSprite sprites[kIntroSprites];
};
extern IntroState introState;

// True when the scene's tick shows static instead of the scene.
bool introStaticFrame(int scene, int tick);

// Scene 0 at its first tick, every sprite record inactive.
void resetIntro();
// The sprite records of scene 7, drawn from the first cursor of the random table.
void setUpIntroSprites();
void stepIntro();
void drawIntro();

// Screen::intro: ends, watched or skipped, in the way back to the front end.
void runIntro();

}  // namespace frontend
