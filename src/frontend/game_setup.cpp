// The game set-up sequence: the preview's play state, the background, the questions in order, the weapons.
#include "frontend/game_setup.h"

#include <allegro.h>

#include "audio/music.h"
#include "frontend/choice_boxes.h"
#include "frontend/flow.h"
#include "frontend/menu.h"
#include "frontend/preview_ship.h"
#include "frontend/setup_screen.h"
#include "frontend/weapon_carousel.h"
#include "levels/game_mode.h"
#include "player/loadout.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/present.h"
#include "render/text.h"
#include "scores/highscores.h"
#include "settings/settings.h"
#include "things/thing.h"

namespace frontend {
namespace {

// Runs the set-up as one straight sequence of blocking steps: prepare the screen, ask the
// questions in order, settle the weapons, then wipe. A false from a question or from the carousel
// leaves through abandon(). Both exits free the images loaded by enter(), so a new way out has to
// do the same.
constexpr char kSetUpMusic[] = "mod/select.xm";

void drawBackground() {
  BITMAP* field = render::bitmaps.playField;
  drawSetUpPanel(field);
  rectfill(field, kPreviewLeft, kPreviewTop, kPreviewRight, kPreviewBottom, kPreviewColour);
  outlinePreviewWindow(field);
  drawSetUpFrame(field);
  render::presentFrame();
}

void enter() {
  things::bossThing = kPreviewBossThing;
  clear_to_color(render::bitmaps.playField, 0);
  loadSetUpImages();
  resetPreviewPlayState();
  render::loadGamePalette();
  render::clearPlayArea();
  waitForRelease();
  audio::startMusic(kSetUpMusic);
  drawBackground();
}

// Returns false in every case, so gameSetUp can pass its result straight on as its own.
bool abandon() {
  waitForRelease();
  freeSetUpImages();
  goTo(Screen::returnToFrontEnd);
  return false;
}

bool pickWeapons() {
  int first = 0;
  int second = 0;
  // The zeros above reach the loadout only if the mode fixes the pair; otherwise the loadout is
  // left as it was. The carousel runs either way and is told which case holds.
  const bool fixed = fixedWeaponPair(settings::options.gameMode, &first, &second);
  if (fixed) {
    player::loadout.first = first;
    player::loadout.second = second;
  }
  return runWeaponCarousel(fixed);
}

}  // namespace

bool fixedWeaponPair(int mode, int* first, int* second) {
  switch (static_cast<GameMode>(mode)) {
    case GameMode::absorb:
      *first = player::weaponNumber(player::Weapon::bots);
      *second = player::weaponNumber(player::Weapon::vCannon);
      return true;
    case GameMode::chain:
      *first = player::weaponNumber(player::Weapon::sLaser);
      *second = player::weaponNumber(player::Weapon::missiles);
      return true;
    case GameMode::death:
      *first = player::weaponNumber(player::Weapon::plasma);
      *second = player::weaponNumber(player::Weapon::implosion);
      return true;
    case GameMode::original:
    case GameMode::sludge:
    case GameMode::maniac:
    case GameMode::massacre:
      break;
  }
  return false;  // a damaged number too
}

bool gameSetUp() {
  enter();
  for (Question q : kQuestionOrder) {
    if (!askQuestion(q)) return abandon();
  }
  // The tables are read again once skill and mode are answered, as the high-score screen does
  // after changing either.
  scores::readScoreTables();
  // Keeps the press that answered the last question from also acting on the weapons.
  waitForRelease();
  if (!pickWeapons()) return abandon();
  audio::stopMusic();
  render::closingWipe(kClosingWipeStep);
  freeSetUpImages();
  player::loadout.current = player::loadout.first;
  return true;
}

}  // namespace frontend
