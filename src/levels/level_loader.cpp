// loadLevel's twenty steps.
#include "levels/level_loader.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "audio/music.h"
#include "audio/samples.h"
#include "levels/catalogue.h"
#include "levels/chain_emitter.h"
#include "levels/game_mode.h"
#include "levels/housekeeping.h"
#include "levels/layers.h"
#include "levels/script.h"
#include "levels/timed_events.h"
#include "player/lives.h"
#include "player/ship.h"
#include "player/weapons.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/display.h"
#include "render/sidebars.h"
#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/definitions.h"
#include "resources/png.h"
#include "resources/sound_catalogue.h"
#include "resources/sprites.h"
#include "shell/errors.h"
#include "shell/game_state.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/frames.h"
#include "things/kill_score.h"
#include "things/links.h"
#include "things/movement.h"
#include "things/particles.h"
#include "things/placement.h"
#include "things/shots.h"
#include "things/thing.h"

namespace levels {

namespace {

// Replaces the running level with another. The old level's things, events and particles go first,
// then the counters, flags and player state are reset, then the level's files are read, and last
// come music, palette and tick rate. The order matters because loading a layer runs its first
// row's script: the script table must be filled by then, and a reset done later would wipe what
// that script set up.
constexpr int kMaxMapFiles = 8;
constexpr char kTitleEnd = '[';
constexpr int kTitleTrailer = 4;  // the two digits and separators after "[", read and ignored

// The pattern must hold exactly two %s, both filled with the folder: "level/%s/%sscr.dat" with
// "abc" gives "level/abc/abcscr.dat". The buffer must hold kLevelPathSize bytes.
void levelPath(char* out, const char* pattern, const char* folder) {
  std::snprintf(out, kLevelPathSize, pattern, folder, folder);
}

void clearScreens(int index) {
  render::clearPlayArea();
  if (render::bitmaps.playField) clear_to_color(render::bitmaps.playField, 0);
  current.index = index;
}

// The level's sidebar picture; one that does not decode is archive error 200 here.
void installSidebar(int index) {
  const char* path = sidebarPicturePath(index);
  BITMAP* picture = resources::loadArchiveImage(path);
  if (!picture) shell::archiveError(shell::archive::notFound, path);
  render::setSidebarPicture(picture);
}

void freeLevelTables() {
  things::freeAllThings();
  // Only marks the layers inactive. Their arrays stay until a map is loaded into the same slot or
  // the layers are released at shut down.
  deactivateAllLayers();
  freeTimedEvents();
  things::freeThingRings();
  things::freeAllParticles();
  player::freeAttachedEffects();
  audio::resetSampleSlots();
  things::resetShotLevelState();
}

void resetLevelState(int index) {
  // Starting limits only; the first housekeeping tick works them out again from the slots in use.
  things::tableScan.thingLimit = things::kInitialScanLimit;
  things::tableScan.particleLimit = things::kInitialParticleScanLimit;
  progress.bannerCountdown = kBannerStart;
  progress.bannerBlink = 0;
  shell::loopFlags.pausedFlag = 0;
  // The slowdown check counts from this clock, so every level gets its first kSlowdownStart ticks
  // without one.
  shell::clock.logicTickCounter = 0;
  progress.endState = LevelEnd::playing;
  resetScriptState();
  screenShake.amplitude = 0.0f;
  current.shotSpreadAngle = shotSpreadAngleFor(index);
  things::bossThing = things::kNoSlot;
  things::fireControl.ceaseFireTicks = 0;
  things::branchArmed = 0;
  things::resetPlacement();
  things::resetMovementState();
  things::resetLinkLevelState();
  things::resetScoringLevelState();
}

// In a boss rush only level 0 sets the gauge, from the skill; later levels carry over what the
// player had. Chain starts at 0. Otherwise skill 4 gives 400 plus the level's base.
int powerGaugeAtStart(int index) {
  int skill = currentSkill();
  if (shell::session.bossRushFlag)
    return index == 0 ? skill * kBossRushGaugePerSkill : player::scoring.powerGauge;
  if (currentMode() == GameMode::chain) return 0;
  return skill * 100 + (index == kExtraLevel ? kPowerGaugeExtraStart : kPowerGaugeLevelStart);
}

void resetPlayer(int index) {
  player::ship.x = player::kStartX;
  player::ship.y = player::kStartY;
  player::ship.z = player::kStartZ;
  player::ship.present = 1;
  player::life.state = player::LifeState::alive;
  player::scoring.powerGauge = powerGaugeAtStart(index);
  player::resetLevelStartState();
  resetChainEmitter();
  // Housekeeping increments before use, so the first tick of a level is 1.
  progress.tickCounter = 0;
}

// Level sprites: slots from the global count on, every brightened copy and
// the rotated copies of the level's slots below 256 go.
void emptyLevelSprites() {
  using namespace resources;
  // Slots below the global count are shared between levels: they keep their images, ids and
  // rotated copies and lose only the brightened ones.
  int first = sprites.globalCount;
  for (int slot = 0; slot < kMaxSprites; ++slot) {
    if (slot >= first && sprites.images[slot]) {
      destroy_bitmap(sprites.images[slot]);
      sprites.images[slot] = nullptr;
    }
    if (sprites.brightened[slot]) {
      destroy_bitmap(sprites.brightened[slot]);
      sprites.brightened[slot] = nullptr;
    }
    // The rotated table covers only the first kRotatedSpriteSlots slots, so higher ones must not
    // index it.
    if (slot >= first && slot < kRotatedSpriteSlots) {
      for (BITMAP*& copy : sprites.rotated[slot]) {
        if (copy) destroy_bitmap(copy);
        copy = nullptr;
      }
    }
    if (slot >= first) sprites.ids[slot] = kFreeSpriteId;
  }
}

void loadScript(int index, const char* folder) {
  char path[kLevelPathSize];
  // Records that the new script does not define would otherwise keep the previous level's
  // contents.
  std::memset(levelScriptTable, 0, sizeof levelScriptTable);
  levelPath(path, "level/%s/%sscr.dat", folder);
  resources::readDefinitionFile(path, levelScriptTable, kScriptRecords);
  // Has to follow the read, which could overwrite it.
  if (index == kScriptFixLevel) levelScriptTable[kScriptFixRecord][kScriptFixColumn] = kScriptFixValue;
}

void loadLayers(const char* folder) {
  for (int k = 0; k < kMaxMapFiles; ++k) {
    char path[kLevelPathSize];
    std::snprintf(path, sizeof path, "level/%s/%smap%i.dat", folder, folder, k);
    // The map's number is also its layer slot, so a level may leave gaps. Loading happens when
    // entryExists gives 0; treating the result as a plain true or false would turn the test round.
    if (resources::entryExists(path) == 0) loadLayer(k, path);
  }
}

void loadLevelFiles(int index, const char* folder) {
  char path[kLevelPathSize];
  levelPath(path, "level/%s/%sdesc.dat", folder);
  readLevelTitle(path);
  // Must come before the catalogue load, which is told to start at the global count, the first
  // slot emptied here.
  emptyLevelSprites();
  resources::imageCoursePosition = shell::session.coursePosition;
  levelPath(path, "level/%s/%sspr.dat", folder);
  resources::loadSpriteCatalogue(path, resources::sprites.globalCount);
  // Allegro's translucent drawing in 8-bit modes looks colours up through this global pointer, so
  // the table must stay in place while the level is drawn.
  color_map = &render::colourTables.trans128;
  levelPath(path, "level/%s/%stile.dat", folder);
  resources::loadTileCatalogue(path);
  resources::loadFrameTable();
  resources::loadPlayerTables();
  loadScript(index, folder);
  // Runs row 0 scripts as it goes, so it has to come after loadScript.
  loadLayers(folder);
  resources::loadSoundCatalogue(index + 1);
}

void startLevel(const char* folder) {
  if (!shell::session.bossRushFlag) {
    char path[kLevelPathSize];
    std::snprintf(path, sizeof path, "mod/%s.xm", folder);
    audio::startMusic(path);
  }
  render::loadGamePalette();
  if (shell::session.bossRushFlag) {
    scriptFlags.bossWait = 1;
    scriptFlags.spawnSuppression = 1;
    // Set after the layers are loaded, so these speeds win over any that a first-row script chose.
    scroll.speed = scroll.target = kBossRushScrollSpeed;
  } else {
    scriptFlags.bossWait = 0;
  }
  if (currentMode() == GameMode::massacre) player::applyMassacreWeaponFactors();
  // Puts the full rate back, since the slowdown check may have left a lower one installed by the
  // last level.
  shell::installTickInterrupt(shell::kLogicRate);
}

}  // namespace

void readLevelTitle(const char* path) {
  FILE* file = resources::openTextEntry(path, "r");
  // Cleared before the file test, so a missing description gives an empty title rather than the
  // last level's. The zeroed last byte also ends a title cut at full length.
  std::memset(current.title, 0, sizeof current.title);
  if (!file) return;
  int length = 0;
  int c;
  while ((c = std::fgetc(file)) != EOF && c != kTitleEnd) {
    // The title holds 47 characters; longer descriptions are cut, not written past it.
    if (length < kLevelTitleSize - 1) current.title[length++] = static_cast<char>(c);
  }
  if (c == kTitleEnd) {
    for (int i = 0; i < kTitleTrailer; ++i) std::fgetc(file);
  }
  std::fclose(file);
}

void loadLevel(int index) {
  clearScreens(index);
  // The index must be proven in range before it is used to pick the folder name and the sidebar.
  if (index < 0 || index > kHighestLevelIndex) shell::fatalError(shell::fatal::invalidLevel, index);
  char folder[kFolderNameSize];
  levelFolderName(index, folder);
  installSidebar(index);
  freeLevelTables();
  shell::loadRandomTable();
  resetLevelState(index);
  resetPlayer(index);
  shell::loopFlags.drawOrderDirty = 1;
  loadLevelFiles(index, folder);
  startLevel(folder);
}

}  // namespace levels
