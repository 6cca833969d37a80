// The choice boxes: stepping each question's value, the latch, answering or abandoning, drawing the box.
#include "frontend/choice_boxes.h"

#include <allegro.h>

#include "frontend/menu.h"
#include "frontend/setup_screen.h"
#include "frontend/value_names.h"
#include "input/controls.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/present.h"
#include "render/text.h"
#include "scores/online.h"
#include "settings/settings.h"
#include "shell/timing.h"

namespace frontend {

// Asks one set-up question at a time in a small box on the play field. askQuestion copies the
// setting into choiceBox and hands the step and draw functions to the menu loop. Steps change only
// that copy, and drawing reads only that copy, so the setting stays as it was until Fire or mouse
// button 1 stores the value. Esc ends the loop with nothing stored.
ChoiceBoxState choiceBox = {Question::shipSpeed, 0, false, false, false};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;
using render::fontVariant::trackTitle;

constexpr int kBoxY[kQuestions] = {61, 93, 125};
const char* const kQuestionText[kQuestions] = {"Choose your ship speed", "Choose skill level",
                                               "Choose game mode"};
constexpr int kQuestionX = 13;
constexpr int kQuestionY = 2;
constexpr int kValueY = 12;
constexpr int kNameX = 13;
constexpr int kSpeedX[] = {32, 72, 128};
constexpr int kShipSpeeds = 3;
constexpr int kOutlineOdd = 26;
constexpr int kOutlineEven = 30;
constexpr int kConfirmedOutline = 26;
constexpr int kMeterLeft = 94;
constexpr int kMeterRight = 154;  // the outline; Expert's and Master's fill reach it
constexpr int kMeterBottom = 20;
constexpr int kMeterStep = 12;
constexpr int kMeterColour = 32;
constexpr int kOnlineX = 117;

// Jumps to the opposite end instead of taking a remainder, which is exact because callers move one
// step at a time: with the range 3 to 6, 7 becomes 3 and 2 becomes 6.
int wrapped(int value, int low, int high) {
  if (value < low) return high;
  if (value > high) return low;
  return value;
}

bool oddTick() { return shell::clock.logicTickCounter % 2 != 0; }

void drawSpeeds(BITMAP* box, int speed) {
  for (int s = 0; s < kShipSpeeds; ++s)
    render::drawOpaqueText(box, shipSpeedName(s), kSpeedX[s], kValueY, s == speed ? highlighted : normal);
}

void drawSkillMeter(BITMAP* box, int skill, bool confirmed) {
  render::drawOpaqueText(box, skillName(skill), kNameX, kValueY, normal);
  // Master fills the meter as Expert does; its blinking marks it instead.
  const int filled = skill < settings::kMaxSkill ? skill : settings::kMaxSkill - 1;
  // Skill 3 ends the bar at 94 + 12 * 3 = 130, skill 4 at 142 and skill 5 at 154, the outline's
  // right edge. Without the cap above, skill 6 would draw to 166, outside the outline.
  const int right = kMeterLeft + kMeterStep * filled;
  int colour = kMeterColour;
  // The top skill changes colour every tick while the question is open and keeps the outline
  // colour once confirmed.
  if (skill == settings::kMaxSkill) colour = confirmed || oddTick() ? render::colour::outline : kMeterColour;
  rectfill(box, kMeterLeft, kValueY, right, kMeterBottom, colour);
  rect(box, kMeterLeft, kValueY, kMeterRight, kMeterBottom, render::colour::outline);
}

void drawGameMode(BITMAP* box, int mode) {
  render::drawOpaqueText(box, gameModeName(mode), kNameX, kValueY, normal);
  if (scores::onlineBoard(mode) != scores::kNoBoard)
    render::drawOpaqueText(box, "Online HS!", kOnlineX, kValueY, trackTitle);
}

}  // namespace

int steppedChoice(Question question, int value, int direction) {
  switch (question) {
    case Question::shipSpeed:
      return wrapped(value + direction, 0, kShipSpeeds - 1);
    case Question::skill:
      return wrapped(value + direction, settings::kMinSkill, settings::kMaxSkill);
    case Question::gameMode:
      break;
  }
  // The offered game modes are not consecutive numbers, so the neighbour comes from the menu's own
  // mode functions instead of adding the direction.
  return direction > 0 ? nextMenuGameMode(value) : previousMenuGameMode(value);
}

// Returns a reference so that the same function serves to read the setting at the start and to
// store the answer.
int& choiceSetting(Question question) {
  settings::Settings& s = settings::options;
  if (question == Question::shipSpeed) return s.shipSpeed;
  if (question == Question::skill) return s.skill;
  return s.gameMode;
}

void beginChoiceBox(Question question) {
  choiceBox = {question, choiceSetting(question), false, false, false};
}

void stepChoiceBox() {
  ChoiceBoxState& c = choiceBox;
  menuService();
  const int movement = horizontalMouseMovement();
  const bool left = controlHeld(input::control::left) || movement < 0;
  const bool right = controlHeld(input::control::right) || movement > 0;
  // The latch allows one step per press: it opens again only on a tick with neither direction
  // active, so changing straight from Left to Right does not step. With both active, Left wins.
  if ((left || right) && !c.latch) {
    c.value = steppedChoice(c.question, c.value, left ? -1 : 1);
    playMoveSound();
    c.latch = true;
  }
  if (!left && !right) c.latch = false;
  // Tested after the step, so a direction and Fire in the same tick store the value just stepped
  // to. Fire also wins over Esc.
  if (controlHeld(input::control::fire) || mouseButton1()) {
    playConfirmSound();
    choiceSetting(c.question) = c.value;
    c.answered = true;
    // Drawn and presented here because the loop's own draw function calls drawChoiceBox without
    // the confirmed flag.
    drawChoiceBox(true);
    render::presentFrame();
    finishMenuLoop();
  } else if (key[KEY_ESC]) {
    c.abandoned = true;
    finishMenuLoop();
  }
  // Drives oddTick, and with it the blinking outline and meter.
  ++shell::clock.logicTickCounter;
}

void drawChoiceBox(bool confirmed) {
  const ChoiceBoxState& c = choiceBox;
  BITMAP* box = render::bitmaps.work;
  rectfill(box, 0, 0, kChoiceBoxWidth - 1, kChoiceBoxHeight - 1, render::colour::fill);
  const int outline = confirmed ? kConfirmedOutline : oddTick() ? kOutlineOdd : kOutlineEven;
  rect(box, 0, 0, kChoiceBoxWidth - 1, kChoiceBoxHeight - 1, outline);
  render::drawOpaqueText(box, kQuestionText[static_cast<int>(c.question)], kQuestionX, kQuestionY,
                         highlighted);
  if (c.question == Question::shipSpeed) drawSpeeds(box, c.value);
  if (c.question == Question::skill) drawSkillMeter(box, c.value, confirmed);
  if (c.question == Question::gameMode) drawGameMode(box, c.value);
  // The box is composed at the work bitmap's origin, then only its 200 by 24 area is copied, so
  // this leaves the rest of the play field alone. The skill box, for example, lands at x 40, y 93.
  blit(box, render::bitmaps.playField, 0, 0, kChoiceBoxX, kBoxY[static_cast<int>(c.question)],
       kChoiceBoxWidth, kChoiceBoxHeight);
}

bool askQuestion(Question question) {
  beginChoiceBox(question);
  runMenuLoop(stepChoiceBox, [] { drawChoiceBox(); });
  return choiceBox.answered;
}

}  // namespace frontend
