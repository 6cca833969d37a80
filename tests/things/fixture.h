// Test support for the thing and level logic: a clean world of zeroed tables, small frames and types, map
// and definition texts.
#pragma once

#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "levels/catalogue.h"
#include "levels/chain_emitter.h"
#include "levels/housekeeping.h"
#include "levels/layers.h"
#include "levels/script.h"
#include "levels/timed_events.h"
#include "player/lives.h"
#include "player/loadout.h"
#include "player/parameters.h"
#include "player/scoring.h"
#include "player/shields.h"
#include "player/ship.h"
#include "render/present.h"
#include "resources/png.h"
#include "resources/tables.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "support/test_env.h"
#include "things/circles.h"
#include "things/draw_order.h"
#include "things/frames.h"
#include "things/kill_score.h"
#include "things/links.h"
#include "things/movement.h"
#include "things/particles.h"
#include "things/placement.h"
#include "things/shots.h"
#include "things/spawning.h"
#include "things/thing.h"

namespace fixture {

// One row of a layer map: its tile characters and its script byte.
struct MapRow {
  std::string tiles;
  int scriptByte;
};

// Zeroes every definition table, the frame table and the level script; frees
// every thing, particle, ring, timed event and layer; resets the counters the
// level loader resets; settings: skill 5, mode Original, explosions Normal;
// the random table holds 0, 1, 2, ... so the n-th draw of a cursor is n; the
// player's score, gauges, hull, shields and weapon records start clean.
inline void resetWorld() {
  using namespace resources;
  std::memset(tables.thingTypes, 0, sizeof tables.thingTypes);
  std::memset(tables.thingActions, 0, sizeof tables.thingActions);
  std::memset(tables.shots, 0, sizeof tables.shots);
  std::memset(tables.moves, 0, sizeof tables.moves);
  std::memset(tables.circles, 0, sizeof tables.circles);
  std::memset(tables.explosions, 0, sizeof tables.explosions);
  std::memset(tables.links, 0, sizeof tables.links);
  std::memset(tables.shrapnel, 0, sizeof tables.shrapnel);
  std::memset(tables.playerParameters, 0, sizeof tables.playerParameters);
  std::memset(tables.frames, 0, sizeof tables.frames);
  std::memset(levels::levelScriptTable, 0, sizeof levels::levelScriptTable);
  things::freeAllThings();
  things::freeAllParticles();
  things::freeThingRings();
  levels::freeTimedEvents();
  levels::releaseLayerMaps();
  for (levels::Layer& layer : levels::layers) layer = levels::Layer{};
  levels::deactivateAllLayers();
  things::tableScan.thingLimit = things::kInitialScanLimit;
  things::tableScan.particleLimit = things::kInitialParticleScanLimit;
  things::bossThing = things::kNoSlot;
  things::fireControl.ceaseFireTicks = 0;
  things::branchArmed = 0;
  things::shrapnelFactor = 0;
  things::resetPlacement();
  things::resetMovementState();
  things::resetShotLevelState();
  levels::resetScriptState();
  levels::scriptFlags.bossWait = 0;
  shell::session.bossRushFlag = 0;
  levels::current.index = 0;
  levels::progress.tickCounter = 0;
  levels::progress.bannerCountdown = levels::kBannerEnd;
  levels::progress.bannerBlink = 0;
  levels::progress.endState = levels::LevelEnd::playing;
  levels::resetChainEmitter();
  levels::screenShake.amplitude = 0.0f;
  settings::options.skill = 5;
  settings::options.gameMode = 0;
  settings::options.explosions = 2;
  settings::extras.simulateLag = 0;
  player::ship.x = player::kStartX;
  player::ship.y = player::kStartY;
  player::ship.z = 0.0f;
  player::ship.state = player::ShipState::level;
  player::ship.invulnerabilityTimer = 0;
  player::life.lives = 3;
  player::life.state = player::LifeState::alive;
  player::ship.viewOffset = 0;
  player::scoring.score = 0;
  player::scoring.chainBoost = 0;
  player::scoring.powerGauge = 0;
  player::scoring.hitTargetCount = 0.0f;
  player::scoring.multiplierDisplayFlag = 0;
  player::ship.hullPoints = player::kHullPoints;
  player::ship.hitTimer = 0;
  for (player::ShieldWave& wave : player::shields.waves)
    wave = {0.0f, 0.0f, player::WaveState::free, 0.0f, 0.0f};
  player::shields.reflectStock = player::kShieldStockAtStart;
  player::shields.latch = 0;
  player::shields.absorbMultiplier = 1.0f;
  player::shields.pCircleCost = player::kPCircleCost;
  player::loadout.current = 0;
  for (player::WeaponRecord& w : player::loadout.weapons) {
    w = player::WeaponRecord{};
    w.standingSlot = things::kNoSlot;
  }
  things::resetLinkLevelState();
  things::resetScoringLevelState();
  things::multiplier.effective = 0;
  shell::clock.logicTickCounter = 0;
  shell::clock.tickParity = 0;
  shell::loopFlags.drawOrderDirty = 0;
  for (int i = 0; i < shell::kRandomTableSize; ++i) shell::randomTable.entries[i] = i;
  shell::resetRandomCursors();
}

// Frame f: a w x h sprite box with offset 0, the given duration and next frame.
inline void defineFrame(int f, int w, int h, int duration = 666, int next = 0) {
  using namespace resources;
  int32_t* row = tables.frames[f];
  row[frame::duration] = duration;
  row[frame::next] = next;
  row[frame::boxRight] = w;
  row[frame::boxBottom] = h;
  row[frame::mirroredRight] = w;
  row[frame::boxWidth] = w;
  row[frame::boxHeight] = h;
  row[frame::halfWidth] = w / 2;
  row[frame::halfHeight] = h / 2;
}

// A type whose default and reference frames are f.
inline void defineType(int type, int frame) {
  resources::tables.thingTypes[type][0] = frame;
  resources::tables.thingActions[type][0] = frame;
}

// Takes a slot from allocateThing and spawns the type there on its default frame.
inline int spawn(int type, float x, float y, float hp = 10.0f) {
  int slot = things::allocateThing();
  things::spawnThing(slot, x, y, 0, 0, 0, 0, 0, type, things::ThingState::normal,
                     resources::tables.thingActions[type][0], hp);
  return slot;
}

inline int liveThings() {
  int n = 0;
  for (int i = 0; i < things::kMaxThings; ++i) n += things::isLive(i) ? 1 : 0;
  return n;
}

// A five-character signed field: sign, three digits and a separator.
inline std::string signedField(int value, char separator = ',') {
  char text[16];
  std::snprintf(text, sizeof text, "%c%03d%c", value < 0 ? '-' : '+', value < 0 ? -value : value, separator);
  return text;
}

// A layer map entry: the seven header values, then rows of (tiles, script byte).
inline std::string mapFile(int drift, int scrollRate, int nearDepth, int farDepth, int tileSize, int width,
                           int flag, const std::vector<MapRow>& rows) {
  std::string text = "[";
  for (int v : {drift, scrollRate, nearDepth, farDepth, tileSize, width, flag}) text += signedField(v);
  text += "\n";
  for (const MapRow& row : rows) text += row.tiles + signedField(row.scriptByte, ' ') + "\n";
  return text;
}

// A .def text of records of 32 values (missing values are 0).
inline std::string defText(const std::vector<std::vector<int>>& records) {
  std::string text;
  for (const std::vector<int>& record : records) {
    for (int c = 0; c < resources::kDefColumns; ++c) {
      int v = c < static_cast<int>(record.size()) ? record[c] : 0;
      char field[16];
      std::snprintf(field, sizeof field, "[%c%03d", v < 0 ? '-' : '+', v < 0 ? -v : v);
      text += field;
    }
    text += "\n";
  }
  return text;
}

// An 8-bit PNG of w x h filled with colour 1.
inline std::string png(int w, int h) {
  BITMAP* b = create_bitmap_ex(8, w, h);
  clear_to_color(b, 1);
  PALETTE pal;
  for (int i = 0; i < 256; ++i) pal[i] = RGB{static_cast<unsigned char>(i / 4), 0, 0, 0};
  resources::savePng("fixture.png", b, pal);
  destroy_bitmap(b);
  std::string data = testenv::readText("fixture.png");
  std::remove("fixture.png");
  return data;
}

}  // namespace fixture
