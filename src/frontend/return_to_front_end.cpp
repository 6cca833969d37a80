// Return to front end: course order, score tables, the menu look and music, then the screen the run ends in.
#include "frontend/return_to_front_end.h"

#include <allegro.h>

#include "audio/music.h"
#include "frontend/menu.h"
#include "input/demo.h"
#include "levels/housekeeping.h"
#include "player/lives.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/sidebars.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/game_tick.h"
#include "shell/timing.h"

namespace frontend {

// Brings the game back from a run to the menus: it saves the scores, clears shake, pause and clock
// state, restores the menu's look and volume, and goes to the screen frontEndDestination() picks.
// Only a real game that ran out of lives leads to a result screen; everything else, demo playback
// included, ends at the title.
Screen frontEndDestination() {
  const bool outOfLives = player::gameOverEnded();
  if (!outOfLives || input::demo.playing) return Screen::title;
  if (shell::session.scoreAttackFlag == 0 && shell::session.bossRushFlag == 0) return Screen::highScoresEntry;
  return Screen::levelSelectResult;
}

void returnToFrontEnd() {
  shell::setCourseOrder();
  scores::saveScoreTables();
  levels::screenShake.amplitude = 0.0f;
  if (render::displayState.exclusive == 1) render::applyGamePalette();
  color_map = &render::colourTables.trans128;
  render::installSidebarPicture(kMenuSidebarPath);
  shell::clock.logicTickCounter = 0;
  shell::clock.tickParity = 0;
  shell::loopFlags.pausedFlag = 0;
  audio::setMusicVolume(settings::options.musicVolume);
  // Picked before the life state is set back to alive, so gameOverEnded() is asked about the state
  // the run ended in.
  const Screen next = frontEndDestination();
  if (next == Screen::title) {
    player::life.state = player::LifeState::alive;
    startMenuMusic();
  } else {
    player::life.state = player::LifeState::alive;
    player::life.lives = 0;
  }
  goTo(next);
}

}  // namespace frontend
