// The three questions of the game set-up, each a choice box: ship speed, skill and game mode.
#pragma once

#include <cstdint>

namespace frontend {

constexpr int kChoiceBoxWidth = 200;
constexpr int kChoiceBoxHeight = 24;
constexpr int kChoiceBoxX = 40;

// In the order they are asked; each value is also its box's row on the screen.
enum class Question : uint8_t { shipSpeed, skill, gameMode };
constexpr int kQuestions = 3;
constexpr Question kQuestionOrder[kQuestions] = {Question::shipSpeed, Question::skill, Question::gameMode};

struct ChoiceBoxState {
  Question question;
  int value;
  bool latch;
  bool answered;   // Fire or mouse button 1 stored the value
  bool abandoned;  // Esc: nothing stored, the set-up ends
};
extern ChoiceBoxState choiceBox;

// The question's next value in direction +1 (Right) or -1 (Left): ship
// speeds 0..2 and skills 3..6 wrap both ways; the game modes cycle 0, 3, 4,
// 5, 6 and never show Sludge or Maniac.
int steppedChoice(Question question, int value, int direction);

// The setting a question answers.
int& choiceSetting(Question question);

// Starts a question at its setting's value.
void beginChoiceBox(Question question);
// One tick (starts with menu service).
void stepChoiceBox();
// The box drawn into the work bitmap and copied to its place; confirmed
// draws it as it stays after the answer.
void drawChoiceBox(bool confirmed = false);

// Asks one question in its own menu loop; false when Esc abandoned it.
bool askQuestion(Question question);

}  // namespace frontend
