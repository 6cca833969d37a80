// The stage tally: bonuses, the counting with its skip, the tally picture and box, the branches after it.
#include "frontend/stage_tally.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "audio/music.h"
#include "audio/sample_slots.h"
#include "audio/samples.h"
#include "frontend/ending.h"
#include "frontend/flow.h"
#include "frontend/menu.h"
#include "frontend/return_to_front_end.h"
#include "input/controls.h"
#include "input/demo.h"
#include "levels/catalogue.h"
#include "levels/game_mode.h"
#include "levels/level_loader.h"
#include "player/lives.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/timing.h"
#include "things/placement.h"

namespace frontend {

// Turns the stage's statistics into bonuses, moves them into the score over many ticks and then
// picks what follows. runStageTallyScreen drives it: enterTally has prepareTally fix the bonuses
// and the total, the menu loop runs stepTally and drawTally over the shared tallyState, and
// nextAfterTally decides what carryOut then does. The bonuses depend on the course position of the
// cleared stage, so they are worked out before nextAfterTally moves that position on.
TallyState tallyState = {};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

constexpr int kDestructionFactor = 50000;
constexpr int kPerfectPerSkill = 100000;
constexpr int kPerfectBase = 50000;
constexpr int kCompletionFactor = 50000;
constexpr int kFewMishaps = 2;  // deaths and shield uses below this count as a clean run
constexpr int kPictureY = 32;
constexpr int kTopStripY = 1;
constexpr int kBottomStripY = 287;
constexpr int kTopLineY = 15;
constexpr int kBottomLineY = 285;
constexpr int kLineColour = 53;
constexpr int kTextX = 13;
constexpr int kTextLineSize = 40;
constexpr int kScoreLineY = 259;
constexpr char kTallyMusic[] = "mod/endlevel2.xm";

bool extraLifeStage(int position) { return position == 0 || position == 2; }

// Deaths and shield uses weigh the same: one death alone still counts as a clean run, one death
// and one shield use make 2 and do not.
int mishaps() { return player::life.deaths + player::shields.uses; }

void giveExtraLife() {
  // kUnlimitedLives is recognised by equality, so adding a life to it would turn it into an
  // ordinary count.
  if (!extraLifeStage(shell::session.coursePosition) || shell::session.scoreAttackFlag ||
      player::life.lives == player::kUnlimitedLives)
    return;
  ++player::life.lives;
  audio::playSound(audio::slot::extraLife, audio::kCentrePan);
}

bool skipHeld() {
  return mouseButton1() || controlHeld(input::control::fire) || key[KEY_ESC] || key[KEY_ENTER];
}

// Moves roughly 2000 to 3000 points: the bound is drawn afresh before every point.
void countSomePoints() {
  TallyState& s = tallyState;
  for (int moved = 0;; ++moved) {
    // The bound lies in 2000..2999, so the first 2000 passes never stop. From there the chance of
    // stopping starts at about 1 in 1000 and grows with each pass, so a tick usually ends nearer
    // 2000 than 3000.
    const int bound = std::rand() % kCountBoundRange + kCountBoundBase;
    if (moved >= bound) break;
    // The passes run on after the bonus is used up, and this test keeps remaining from going below
    // 0.
    if (s.remaining > 0) {
      --s.remaining;
      player::addScore(1);
    }
  }
}

void scrollStrips() {
  TallyState& s = tallyState;
  if (++s.stripA >= kTallyStripPeriod) s.stripA = 0;
  // stripB runs from 280 down to 1. The cleared state starts it at 0, so the first step gives -1
  // and wraps to 280.
  if (--s.stripB <= 0) s.stripB = kTallyStripPeriod;
}

void drawLine(BITMAP* field, const char* format, int value, int y) {
  char line[kTextLineSize];
  std::snprintf(line, sizeof line, format, value);
  render::drawOpaqueText(field, line, kTextX, y, normal);
}

void drawStrips(BITMAP* field) {
  BITMAP* strip = resources::systemImages.tallyAlternate;
  if (!strip) return;
  const TallyState& s = tallyState;
  for (int y : {kTopStripY, kBottomStripY}) {
    const int x = y == kTopStripY ? s.stripA : s.stripB;
    draw_sprite(field, strip, x, y);
    // A second copy one period to the left fills the gap that opens as the strip moves: x = 100
    // draws at 100 and -180.
    draw_sprite(field, strip, x - kTallyStripPeriod, y);
  }
}

void enterTally() {
  prepareTally();
  render::loadGamePalette();
  render::clearPlayArea();
  clear_to_color(render::bitmaps.playField, 0);
  if (resources::systemImages.tally)
    draw_sprite(render::bitmaps.playField, resources::systemImages.tally, 0, kPictureY);
  // A button still held from the stage would otherwise count as a skip on the first tick.
  waitForRelease();
  shell::installTickInterrupt(shell::kLogicRate);
  // stepTally starts the music when this counter equals kTallyMusicTick, so it has to begin at 0.
  shell::clock.logicTickCounter = 0;
  shell::clock.pendingTicks = 0;
}

// The demo ends with the run; a played-back demo goes back to the title.
void leaveRun(AfterTally kind) {
  // Read before endDemo, so the choice below rests on the state during the run.
  const bool playback = input::demo.playing != 0;
  input::endDemo();
  if (kind == AfterTally::levelSelect && !playback) {
    goTo(Screen::levelSelectResult);
  } else {
    goTo(Screen::returnToFrontEnd);
  }
}

void carryOut(const TallyNext& next) {
  switch (next.kind) {
    case AfterTally::nextLevel:
      levels::loadLevel(next.level);
      shell::clock.pendingTicks = 0;
      input::clearControls();
      goTo(Screen::game);
      break;
    case AfterTally::ending:
      endingSequence();
      player::endGameOver();
      input::endDemo();
      goTo(Screen::returnToFrontEnd);
      break;
    case AfterTally::levelSelect:
    case AfterTally::frontEnd:
      leaveRun(next.kind);
      break;
  }
}

}  // namespace

TallyBonuses tallyBonuses() {
  const int skill = settings::options.skill;
  // The skill factor is odd and at least 1 for skills from 0 up: skill 0 gives 1, skill 3 gives 7.
  const int f = 2 * skill + 1;
  const float t = things::placement.targetsSpawned;
  const float d = player::scoring.hitTargetCount;
  TallyBonuses b = {};
  // Needs a target count above 0, which prepareTally provides. With 30 of 40 targets hit at skill
  // 3 this is 0.75 * 50000 * 7 = 262500.
  b.destruction = static_cast<int>(d / t * static_cast<float>(kDestructionFactor) * static_cast<float>(f));
  b.perfect = player::life.diedThisLevel ? 0 : kPerfectPerSkill * skill + kPerfectBase;
  const int position = shell::session.coursePosition;
  const bool wholeCourse = !shell::session.bossRushFlag && !shell::session.scoreAttackFlag;
  // Fewer than two mishaps pay the completion bonus at position 3; two or more pay it at position
  // 4. At skill 3 with 4 lives it is 7 * 4 * 50000 = 1400000.
  const bool cleanCourse = position == kCourseStages - 1 && mishaps() < kFewMishaps;
  const bool extraStage = position == kCourseStages && mishaps() >= kFewMishaps;
  if (wholeCourse && (cleanCourse || extraStage)) b.completion = f * player::life.lives * kCompletionFactor;
  return b;
}

void prepareTally() {
  shell::clock.tickParity = 0;
  float& t = things::placement.targetsSpawned;
  float& d = player::scoring.hitTargetCount;
  // A stage without targets gets a count of 1 before the hits are capped to it. The division in
  // tallyBonuses then never sees 0, and the hit share stays at or below 1.
  if (t == 0.0f) t = 1.0f;
  if (d > t) d = t;
  giveExtraLife();
  TallyState& s = tallyState;
  s = {};
  s.bonuses = tallyBonuses();
  s.remaining = s.bonuses.destruction + s.bonuses.perfect + s.bonuses.completion;
  if (player::life.lives == player::kUnlimitedLives) player::scoring.score = 0;
}

// Runs three phases on one tick counter: a wait of 140 ticks, the counting, then a second wait. A
// total of 5000 is counted in two or three ticks starting with tick 140. With nothing to count,
// the tally ends at tick 140.
void stepTally() {
  TallyState& s = tallyState;
  menuService();
  const bool skip = skipHeld();
  if (skip) {
    // A skip pays the whole rest at once, so the final score is the same as after counting, and
    // the test further down ends the tally in this same tick.
    player::addScore(s.remaining);
    s.remaining = 0;
  }
  ++s.ticks;
  if (s.ticks >= kTallyQuietTicks && s.remaining > 0) {
    countSomePoints();
    if (s.ticks % kCountSoundPeriod == 0) playMoveSound();
    // Restarting the counter begins the second wait; without it the tally would end in the tick
    // that counts the last point.
    if (s.remaining == 0) s.ticks = 0;
  }
  if (s.remaining == 0 && (s.ticks >= kTallyQuietTicks || skip)) {
    s.finished = true;
    finishMenuLoop();
    return;
  }
  scrollStrips();
  // This counter is separate from s.ticks, which restarts after the counting. Equality starts the
  // music once; a tally that ends before tick 220 never starts it.
  if (++shell::clock.logicTickCounter == kTallyMusicTick) audio::startMusic(kTallyMusic);
}

void drawTally() {
  const TallyState& s = tallyState;
  BITMAP* field = render::bitmaps.playField;
  drawStrips(field);
  hline(field, 0, kTopLineY, render::kPlayFieldWidth, kLineColour);
  hline(field, 0, kBottomLineY, render::kPlayFieldWidth, kLineColour);
  rect(field, 12, 186, 267, 272, s.ticks % 2 == 0 ? render::colour::outline : kLineColour);
  // The picture is drawn only on entry, so the box is emptied here; otherwise digits of a longer
  // old total would stay beside a shorter one.
  rectfill(field, 13, 187, 266, 271, render::colour::transparent);
  drawLine(field, "Destruction : %i", s.bonuses.destruction, 187);
  render::drawOpaqueText(field, "              +", kTextX, 195, highlighted);
  drawLine(field, "Perfect     : %i", s.bonuses.perfect, 203);
  int y = 211;
  if (s.bonuses.completion > 0) {
    render::drawOpaqueText(field, "              +", kTextX, y, highlighted);
    drawLine(field, "Completion  : %i", s.bonuses.completion, y + 8);
    // The completion rows push the total down from 219 to 235, still above the fixed score line at
    // 259.
    y += 16;
  }
  render::drawOpaqueText(field, "              =", kTextX, y, highlighted);
  drawLine(field, "Total       : %i", s.remaining, y + 8);
  drawLine(field, "Score       : %i", player::scoring.score, kScoreLineY);
}

// Call this once per finished tally, because it moves the course position on. A score attack run
// returns before that, and in the other runs position is already that of the next stage: clearing
// position 3 gives 4, which ends the four regular stages.
TallyNext nextAfterTally() {
  if (shell::session.scoreAttackFlag) return {AfterTally::levelSelect, 0};
  const int position = ++shell::session.coursePosition;
  if (shell::session.bossRushFlag) {
    if (position < kBossRunStages) return {AfterTally::nextLevel, levels::levelAtCoursePosition(position)};
    shell::session.coursePosition = kBossRunStages;
    return {AfterTally::levelSelect, 0};
  }
  if (position < kCourseStages) return {AfterTally::nextLevel, levels::levelAtCoursePosition(position)};
  // From absorb upwards the mode alone earns the extra stage, however many mishaps there were.
  const bool earned = mishaps() < kFewMishaps || currentMode() >= GameMode::absorb;
  if (settings::options.skill >= settings::kMinSkill && earned && !progress.extraStagePlayedFlag) {
    // Clearing the extra stage comes through here again; the flag then sends the run to the ending
    // instead of repeating the stage.
    progress.extraStagePlayedFlag = 1;
    return {AfterTally::nextLevel, levels::kExtraLevel};
  }
  return {AfterTally::ending, 0};
}

void stageTally() { goTo(Screen::stageTally); }

void runStageTallyScreen() {
  enterTally();
  runMenuLoop(stepTally, drawTally);
  // When the program is leaving the screen for another reason, the course position stays as it was
  // and no next stage is loaded.
  if (leaving()) return;
  audio::stopMusic();
  render::closingWipe(kClosingWipeStep);
  carryOut(nextAfterTally());
}

}  // namespace frontend
