// The credits: our own lines (the project and the libraries it is built on), the credits screen that shows
// them rising, and the same lines as the ending's pages.
#pragma once

namespace frontend {

constexpr int kCreditStart = 300;  // the text starts below the field and rises to 0

struct CreditLine {
  const char* text;
  int offset;   // y below the text's top
  int variant;  // font colour set
};
constexpr int kCreditLines = 27;
extern const CreditLine kCredits[kCreditLines];

// The ending's 33 lines (the credits in groups, then the farewell) and its
// five pages: page p shows lines kEndingPageFirst[p] .. kEndingPageFirst[p + 1] - 1.
constexpr int kEndingLines = 33;
constexpr int kEndingPages = 5;
extern const char* const kEndingLineText[kEndingLines];
extern const int kEndingPageFirst[kEndingPages + 1];

struct CreditsState {
  int position;  // p
};
extern CreditsState creditsState;

void stepCredits();
void drawCredits();

// Screen::credits.
void runCreditsScreen();

}  // namespace frontend
