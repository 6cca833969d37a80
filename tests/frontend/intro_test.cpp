// The intro: the ten scene lengths, static between scenes, skipping, and the sprites of scene 7.
#include "frontend/intro.h"

#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "shell/random_table.h"

namespace {

using frontend::introState;
using menutest::hold;

// The intro is a state machine in introState: resetIntro starts it, and each stepIntro call
// advances the tick, changes scene when its length is used up, and finally sets ended. The random
// cursors are rewound first, so scene 7 draws its sprite values from a known place in the table.
class Intro : public ::testing::Test {
 protected:
  menutest::MenuScene scene;
  void SetUp() override {
    shell::resetRandomCursors();
    frontend::resetIntro();
  }
};

TEST_F(Intro, ScenesChangeAtTheirLengthsAndTheIntroEndsOneTickAfterTheLast) {
  int tick = 0;
  int changes[frontend::kIntroScenes] = {};
  while (!introState.ended && tick < 10000) {
    const int scene = introState.scene;
    frontend::stepIntro();
    ++tick;
    // Records the tick at which a scene was left, to be compared with the running sum of the scene
    // lengths.
    if (introState.scene != scene) changes[scene] = tick;
  }
  int expected = 0;
  for (int s = 0; s < frontend::kIntroScenes; ++s) {
    expected += frontend::kSceneTicks[s];
    EXPECT_EQ(changes[s], expected) << "scene " << s;
  }
  EXPECT_EQ(expected, 2260);
  // The last scene ends at tick 2260, and one further step sets ended.
  EXPECT_EQ(tick, expected + 1);
}

TEST_F(Intro, StaticShowsInTheLastTicksOfEverySceneButTheTitle) {
  const struct {
    int scene, tick;
    bool shown;
  } cases[] = {{0, 364, false}, {0, 365, true}, {0, 368, true},  {1, 179, false}, {1, 180, true},
               {8, 184, true},  {9, 0, false},  {9, 414, false}, {10, 0, true}};
  // Scene 0 turns to static at tick 365 and scene 1 at 180. Scene 9, the title, has none at tick
  // 414, while number 10, past the last scene, counts as static.
  for (const auto& c : cases)
    EXPECT_EQ(frontend::introStaticFrame(c.scene, c.tick), c.shown) << c.scene << " " << c.tick;
}

TEST_F(Intro, FireOrEscEndsItAtOnce) {
  for (int code : {KEY_ESC, KEY_Z}) {
    frontend::resetIntro();
    frontend::stepIntro();
    hold(code);
    frontend::stepIntro();
    menutest::release(code);
    EXPECT_TRUE(introState.ended) << code;
    // One normal step made the tick 1; the skipping step ends the intro without advancing it.
    EXPECT_EQ(introState.tick, 1);
  }
}

TEST_F(Intro, SceneSevenSetsUpTheFlyingSpritesFromTheRandomTable) {
  // Known values from entry 1 on, the first one read after the cursors are reset.
  for (int i = 1; i <= 60; ++i) shell::randomTable.entries[i] = i * 37;
  while (introState.scene < frontend::kSpriteScene) {
    for (const frontend::IntroSprite& s : introState.sprites) ASSERT_FALSE(s.active);
    frontend::stepIntro();
  }
  const frontend::IntroSprite* s = introState.sprites;
  EXPECT_TRUE(s[0].active);
  // Sprite 0 has fixed values and takes nothing from the table, which is why record 1 begins with
  // the first entry.
  EXPECT_EQ(s[0].x, -200.0f);
  EXPECT_EQ(s[0].vy, 2.1f);
  EXPECT_EQ(s[0].ay, -0.008f);
  // Record 1 takes the first four values: 37, 74, 111, 148.
  EXPECT_EQ(s[1].x, static_cast<float>(37 % 280 + 120));
  EXPECT_EQ(s[1].y, static_cast<float>(74 % 300 + 120));
  // Worked through: x is 157 and y is 194; 111 is odd and gives vx -1.5, while 148 is even and
  // gives vy -1.0.
  EXPECT_EQ(s[1].vx, -1.0f - 0.5f * (111 % 2));
  EXPECT_EQ(s[1].vy, -1.0f - 0.5f * (148 % 2));
  EXPECT_EQ(s[1].layer, frontend::IntroLayer::inFront);
  EXPECT_EQ(s[24].layer, frontend::IntroLayer::behind);
  EXPECT_TRUE(s[47].active);
  // Record 47 is the last one in use; the array is longer than the scene needs.
  EXPECT_FALSE(s[48].active);
  while (introState.scene == frontend::kSpriteScene) frontend::stepIntro();
  EXPECT_FALSE(introState.sprites[0].active) << "the records are reset when scene 7 ends";
}

}  // namespace
