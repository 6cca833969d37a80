// The high-score screen: placing a finished game, the table with sliding rows, browsing, the online board.
#include "frontend/high_scores.h"

#include <allegro.h>

#include "frontend/flow.h"
#include "frontend/initials.h"
#include "frontend/menu.h"
#include "frontend/name_entry.h"
#include "frontend/runs.h"
#include "frontend/value_names.h"
#include "input/controls.h"
#include "levels/housekeeping.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/game_state.h"

namespace frontend {

// Shows the score table for the chosen mode and skill, its rows sliding in from the right, and in
// entry mode places the finished game first. prepareHighScores reads entryMode and clears placed,
// so runHighScoreScreen sets the one before the call and the other after it. Browsing writes the
// new mode or skill into the settings, reads the tables again and asks for this same screen in
// view mode, so everything is prepared afresh.
HighScoreState highScoreState = {};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;
using render::fontVariant::trackTitle;

constexpr int kHeadingX = 70;
constexpr int kHeadingY = 18;
constexpr int kTextX = 10;
constexpr int kColumnsY = 58;
constexpr int kFirstRowY = 74;
constexpr int kRowStep = 16;
constexpr int kRowIndent = 18;
constexpr int kTenthRowIndent = 10;  // one digit more: the numbers line up
constexpr int kBoardLineY = 236;
constexpr int kModeLineY = 248;  // the skill and course lines under it

// Past the highest skill comes the lowest, and previousSkill wraps the other way.
int nextSkill(int skill) { return skill >= settings::kMaxSkill ? settings::kMinSkill : skill + 1; }
int previousSkill(int skill) { return skill <= settings::kMinSkill ? settings::kMaxSkill : skill - 1; }

// Down and Up browse the modes, Right and Left the skills; true when one did.
bool browse() {
  using namespace input::control;
  settings::Settings& s = settings::options;
  // One direction counts per call, tested in the order Down, Up, Right, Left, so Down wins over
  // the rest.
  if (controlHeld(down)) {
    s.gameMode = nextMenuGameMode(s.gameMode);
  } else if (controlHeld(up)) {
    s.gameMode = previousMenuGameMode(s.gameMode);
  } else if (controlHeld(right)) {
    s.skill = nextSkill(s.skill);
  } else if (controlHeld(left)) {
    s.skill = previousSkill(s.skill);
  } else {
    return false;
  }
  return true;
}

void drawFrame(BITMAP* field) {
  const int outline = render::colour::outline;
  rect(field, 4, 4, 274, 296, outline);
  rect(field, 6, 6, 272, 294, outline);
  hline(field, 10, 54, 268, outline);
  hline(field, 10, 56, 268, outline);
}

}  // namespace

void prepareHighScores() {
  HighScoreState& h = highScoreState;
  h.board = scores::onlineBoard(scores::kCurrentGameMode);
  h.view = scores::OnlineView::kOffered;
  h.placed = scores::kNoPlace;
  levels::screenShake.amplitude = 0.0f;
  // Entry mode skips the sort; placeFinishedGame works on the table after this call.
  if (!h.entryMode) scores::sortScoreTable(scores::kShownPlaces);
  // Each row starts 20 pixels further right than the one above. At 5 pixels a tick, the first row
  // (280) arrives after 56 ticks and the tenth (460) after 92.
  for (int i = 0; i < kRowOffsets; ++i) h.rowOffsets[i] = kFirstRowOffset + kRowOffsetStep * i;
}

int placeFinishedGame() {
  const int place = scores::placeGameResult(runScore, shell::session.coursePosition);
  // The index counts from 0 but the initials screen counts from 1, so index 0 is announced as 1st
  // place. Without a place no initials are asked, yet the tables are still saved.
  if (place != scores::kNoPlace) scores::storeInitials(place, initialsEntry(place + 1));
  scores::saveScoreTables();
  return place;
}

void stepHighScores() {
  HighScoreState& h = highScoreState;
  menuService();
  if (mouseButton1() || key[KEY_ENTER] || key[KEY_ESC] || controlHeld(input::control::fire)) {
    playConfirmSound();
    goTo(Screen::title);
    return;
  }
  if (browse()) {
    // Without this wait, a held direction would browse again as soon as the screen is entered
    // anew.
    waitForDirectionRelease();
    scores::readScoreTables();
    goTo(Screen::highScores);
    return;
  }
  // Either outcome moves the view on from kOffered, so the scores are fetched at most once per
  // entry to the screen.
  if (controlHeld(input::control::reflectShield) && h.view == scores::OnlineView::kOffered &&
      h.board != scores::kNoBoard)
    h.view = scores::fetchOnlineScores(h.board, h.placed) ? scores::OnlineView::kViewing
                                                          : scores::OnlineView::kFailed;
  for (int i = 0; i < scores::kShownPlaces; ++i) {
    // An offset of 5 or less goes straight to 0, so a row never slides past its place.
    h.rowOffsets[i] = h.rowOffsets[i] > kRowSlideSpeed ? h.rowOffsets[i] - kRowSlideSpeed : 0;
  }
}

void drawHighScores() {
  const HighScoreState& h = highScoreState;
  BITMAP* field = render::bitmaps.playField;
  drawMenuBackground();
  if (resources::systemImages.menuBoxes)
    draw_sprite(field, resources::systemImages.menuBoxes, kHeadingX, kHeadingY);
  render::drawText(field, "Rank Name Level Score", kTextX, kColumnsY, normal);
  char row[scores::kScoreRowTextSize];
  for (int i = 0; i < scores::kShownPlaces; ++i) {
    scores::formatScoreRow(row, sizeof row, i + 1, scores::scoreTable[i]);
    const int indent = i + 1 < scores::kShownPlaces ? kRowIndent : kTenthRowIndent;
    // The placed row stands out by being the one not highlighted; while online scores are viewed
    // no row is marked.
    const bool placedRow = i == h.placed && h.view != scores::OnlineView::kViewing;
    render::drawText(field, row, h.rowOffsets[i] + indent, kFirstRowY + kRowStep * i,
                     placedRow ? normal : highlighted);
  }
  if (const char* line = scores::onlineBoardLine(h.board, h.placed, h.view))
    render::drawText(field, line, kTextX, kBoardLineY, trackTitle);
  drawSelectionLines(field, kTextX, kModeLineY, true);
  drawFrame(field);
}

void runHighScoreScreen(bool entry) {
  highScoreState.entryMode = entry;
  prepareHighScores();
  if (entry) {
    highScoreState.placed = placeFinishedGame();
    offerDemoSave();
    // Needed because the initials screen starts its own music and stops it on the way out.
    startMenuMusic();
  }
  runMenuLoop(stepHighScores, drawHighScores);
}

}  // namespace frontend
