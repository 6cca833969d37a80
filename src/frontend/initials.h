// The initials entry: a large-letter alphabet cursor with key repeat, the A..Y keys, button 2 to start over.
#pragma once

namespace frontend {

constexpr int kAlphabetLength = 38;
constexpr char kInitialsAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!?";
constexpr int kInitialsRepeatTicks = 12;
constexpr int kLevelRecordPlace = -1;  // the place of a level record
constexpr float kStripLength = 285.0f;

struct InitialsState {
  char typed[4];
  int count;
  int cursor;  // 0..37 over the alphabet
  int repeatCountdown;
  bool latch;
  float stripA;
  float stripB;
};
extern InitialsState initialsState;

// "Got the highscore!" for a level record, else "You got 2nd place" and so on.
void placeLine(char* out, int size, int place);
// "AAA" is stored as "KIV".
void finishInitials(char* initials);

// The state as the entry starts; the general generator picks the second strip's start.
void resetInitials();
void stepInitials();

// The blocking entry screen; returns the three typed characters.
const char* initialsEntry(int place);

}  // namespace frontend
