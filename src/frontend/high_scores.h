// The high-score screen in view and entry modes: sliding rows, mode and skill browsing, the online board
// line.
#pragma once

#include "scores/online.h"

namespace frontend {

constexpr int kRowOffsets = 16;  // the first ten are used
constexpr int kFirstRowOffset = 280;
constexpr int kRowOffsetStep = 20;
constexpr int kRowSlideSpeed = 5;

struct HighScoreState {
  bool entryMode;
  int placed;  // 0..9, or scores::kNoPlace
  int board;
  scores::OnlineView view;
  int rowOffsets[kRowOffsets];
};
extern HighScoreState highScoreState;

// Entry without the result: board, offsets, view-mode sorting.
void prepareHighScores();
// Entry mode's first part: places the finished game, asks for initials when
// it reached the top ten, saves the tables. Returns the place index or
// scores::kNoPlace.
int placeFinishedGame();

void stepHighScores();
void drawHighScores();

// Screen::highScores (entry false) and Screen::highScoresEntry (entry true).
void runHighScoreScreen(bool entry);

}  // namespace frontend
