// The three questions of the game set-up, each a choice box: ship speed, skill and game mode.
#pragma once

namespace frontend {

constexpr int kChoiceBoxWidth = 200;
constexpr int kChoiceBoxHeight = 24;
constexpr int kChoiceBoxX = 40;

namespace question {
constexpr int shipSpeed = 0;
constexpr int skill = 1;
constexpr int gameMode = 2;
}  // namespace question
constexpr int kQuestions = 3;

struct ChoiceBoxState {
  int question;
  int value;
  bool latch;
  bool answered;   // Fire or mouse button 1 stored the value
  bool abandoned;  // Esc: nothing stored, the set-up ends
};
extern ChoiceBoxState choiceBox;

// The question's next value in direction +1 (Right) or -1 (Left): ship
// speeds 0..2 and skills 3..6 wrap both ways; the game modes cycle 0, 3, 4,
// 5, 6 and never show Sludge or Maniac.
int steppedChoice(int question, int value, int direction);

// The setting a question answers.
int& choiceSetting(int question);

// Starts a question at its setting's value.
void beginChoiceBox(int question);
// One tick (starts with menu service).
void stepChoiceBox();
// The box drawn into the work bitmap and copied to its place; confirmed
// draws it as it stays after the answer.
void drawChoiceBox(bool confirmed = false);

// Asks one question in its own menu loop; false when Esc abandoned it.
bool askQuestion(int question);

}  // namespace frontend
