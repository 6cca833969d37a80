// The state walk shared by the hash and the state file: every value is visited once, in a fixed order.
#include "game_state.h"

#include <cmath>
#include <cstdio>
#include <cstring>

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
#include "player/weapons.h"
#include "shell/game_state.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/particles.h"
#include "things/placement.h"
#include "things/shots.h"
#include "things/thing.h"

namespace kivreplay {

namespace {

// Reduces the running game's state to a 64-bit FNV-1a hash or writes it out as JSON, using one
// walk for both. stateHash and stateJson each start a fresh StateWriter and send it through
// writeState, whose sections open with begin, visit values and close with end. put feeds the hash
// and, if asked, the text; show feeds the text alone. Names and brackets are not hashed, so a
// value is told apart by its place in the walk: adding, removing or moving a put makes hashes
// incomparable with earlier ones.
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;
// Cursors 0 to 2 of the random table are visited.
constexpr int kLogicCursors = 3;

// Visits values: always hashes them, and writes them as JSON when asked.
struct StateWriter {
  // When false, no text is built and out stays empty; the hash is computed either way.
  bool json;
  // Must start at kFnvOffset for results to be comparable.
  uint64_t hash;
  std::string out;
  // True when a value already stands before the next one at the same nesting level. begin clears
  // it, so the first member gets no comma; show, the float put and end set it.
  bool comma;
};

// Xors in each byte and then multiplies, wrapping modulo 2^64, so the order of bytes matters.
// Multi-byte values go in as they lie in memory, which ties the hash to the machine's byte order.
void hashBytes(StateWriter& w, const void* data, size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    w.hash ^= p[i];
    w.hash *= kFnvPrime;
  }
}

// Array elements and the root pass a null name and get just the comma. Names are written without
// escaping, so they must be plain text free of quotes and backslashes.
void key(StateWriter& w, const char* name) {
  if (w.comma) w.out += ',';
  if (name) {
    w.out += '"';
    w.out += name;
    w.out += "\":";
  }
}

// A value shown in the state file but kept out of the hash: one that follows what the general generator made
// (shrapnel; that generator is seeded from the clock, so it differs from run to run of one demo), or one
// that carries over from an earlier game and only changes a drawing.
void show(StateWriter& w, const char* name, int v) {
  if (!w.json) return;
  key(w, name);
  w.out += std::to_string(v);
  w.comma = true;
}

// The fixed-width copy makes each value add exactly four bytes. A bool field also lands here and
// is hashed as a four-byte 0 or 1.
void put(StateWriter& w, const char* name, int v) {
  const int32_t value = v;
  hashBytes(w, &value, sizeof value);
  show(w, name, v);
}

// A thing's state as the number it has always been hashed as.
void put(StateWriter& w, const char* name, things::ThingState v) { put(w, name, static_cast<int>(v)); }

// Hashes the exact bit pattern, so 0.0 and -0.0 count as different. The overload follows the
// field's type: on a little-endian machine an int 1 adds 01 00 00 00, but 1.0f adds 00 00 80 3f,
// so changing a field's type changes the hash even where the value is equal.
void put(StateWriter& w, const char* name, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  hashBytes(w, &bits, sizeof bits);
  if (!w.json) return;
  key(w, name);
  // JSON has no notation for infinities or NaN, so they are written as null, while the hash above
  // still tells them apart.
  if (std::isfinite(v)) {
    char text[32];
    // Nine significant digits are enough to restore any 32-bit float exactly.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    w.out += text;
  } else {
    w.out += "null";
  }
  w.comma = true;
}

// Each call needs a matching end with the closing bracket, as nothing here keeps track of what is
// open.
void begin(StateWriter& w, const char* name, char bracket) {
  if (!w.json) return;
  key(w, name);
  w.out += bracket;
  w.comma = false;
}

void end(StateWriter& w, char bracket) {
  if (!w.json) return;
  w.out += bracket;
  w.comma = true;
}

// The Thing record's fields, all but its two table pointers (the type names them).
#define KIV_THING_FLOATS(F)                                                                                \
  F(x)                                                                                                     \
  F(y)                                                                                                     \
  F(z)                                                                                                     \
  F(vx)                                                                                                    \
  F(vy) F(vz) F(ax) F(ay) F(az) F(targetX) F(targetY) F(targetZ) F(maxSpeed) F(angle) F(spin) F(spinAccel) \
      F(hp) F(maxHp) F(patternTurn) F(fireRemainder)
// writeThing expands this list after the float list, from left to right. The order of the names is
// therefore the order of hashing, and a new field changes the hash wherever it is inserted.
#define KIV_THING_INTS(F)                                                                                 \
  F(state)                                                                                                \
  F(type)                                                                                                 \
  F(sprite)                                                                                               \
  F(drawOffsetX)                                                                                          \
  F(drawOffsetY) F(boxLeft) F(boxTop) F(boxRight) F(boxBottom) F(boxWidth) F(boxHeight) F(depth)          \
      F(halfWidth) F(halfHeight) F(lifeTimer) F(frameTimer) F(frameDuration) F(frame) F(nextFrame)        \
          F(fireTimer) F(fireDelay) F(firePattern) F(fireRepeats) F(queuedPattern) F(reloadDelay)         \
              F(basePattern) F(patternSpin) F(moveTimer) F(moveDelay) F(nextMove) F(leader) F(linkPrev)   \
                  F(linkNext) F(linkRow) F(stageLinkRow) F(ownLinkRow) F(linkMode) F(linkIndex) F(anchor) \
                      F(weaponCounter) F(triggerMove) F(triggerSize) F(group) F(flip) F(flash)            \
                          F(flashCounter) F(layer) F(shootable) F(terrainExplosion) F(deathScript)        \
                              F(damageStage) F(rotateVelocity)

void writeThing(StateWriter& w, int slot) {
  const things::Thing& t = things::things[slot];
  begin(w, nullptr, '{');
  // The slot number is hashed too, so the same thing in a different slot gives a different state.
  put(w, "slot", slot);
// The field's own name becomes its JSON key. Renaming a field thus changes the state file but not
// the hash.
#define KIV_PUT_FIELD(f) put(w, #f, t.f);
  KIV_THING_FLOATS(KIV_PUT_FIELD)
  KIV_THING_INTS(KIV_PUT_FIELD)
#undef KIV_PUT_FIELD
  begin(w, "circles", '[');
  for (int ring : t.circles) put(w, nullptr, ring);
  end(w, ']');
  end(w, '}');
}

void writeThings(StateWriter& w) {
  begin(w, "things", '[');
  for (int slot = 0; slot < things::kMaxThings; ++slot) {
    // Slots that are not live are left out, so data remaining in them from earlier things cannot
    // affect the hash.
    if (things::isLive(slot)) writeThing(w, slot);
  }
  end(w, ']');
}

void writeSpeed(StateWriter& w, const char* name, const player::SpeedPair& p) {
  begin(w, name, '[');
  put(w, nullptr, p.straight);
  put(w, nullptr, p.diagonal);
  end(w, ']');
}

void writeShip(StateWriter& w) {
  using namespace player;
  begin(w, "ship", '{');
  put(w, "x", ship.x);
  put(w, "y", ship.y);
  put(w, "z", ship.z);
  put(w, "state", static_cast<int>(ship.state));
  put(w, "present", ship.present);
  put(w, "tilt", ship.tilt);
  put(w, "frame", ship.frame);
  put(w, "frame_timer", ship.frameTimer);
  put(w, "frame_duration", ship.frameDuration);
  put(w, "next_frame", ship.nextFrame);
  put(w, "image", ship.image);
  writeSpeed(w, "speed", ship.speed);
  writeSpeed(w, "base_speed", ship.baseSpeed);
  writeSpeed(w, "fast_speed", ship.fastSpeed);
  put(w, "fast_mode", ship.fastMode);
  put(w, "view_offset", ship.viewOffset);
  put(w, "hull_points", ship.hullPoints);
  put(w, "hit_timer", ship.hitTimer);
  put(w, "invulnerability_timer", ship.invulnerabilityTimer);
  put(w, "shadow_layer", ship.shadowLayer);
  // The core marker's colour phase runs on from game to game and only colours a drawing: shown, not hashed.
  show(w, "marker_counter", ship.markerCounter);
  end(w, '}');
}

// The main gun's fields are written flat beside the loadout's own, not as a nested object.
void writeWeapons(StateWriter& w) {
  using namespace player;
  begin(w, "weapons", '{');
  put(w, "first", loadout.first);
  put(w, "second", loadout.second);
  put(w, "current", loadout.current);
  put(w, "fire_cooldown", loadout.mainGun.fireCooldown);
  put(w, "volley_counter", loadout.mainGun.volleyCounter);
  put(w, "volley_limit", loadout.mainGun.volleyLimit);
  put(w, "homing_cooldown", loadout.mainGun.homingCooldown);
  put(w, "missile_toggle", loadout.missileToggle);
  put(w, "switch_held", loadout.switchControlHeld);
  begin(w, "records", '[');
  // No record is skipped, disabled ones included, so a record is identified by its position and
  // needs no slot number. Values left in a disabled record still count towards the hash.
  for (const WeaponRecord& r : loadout.weapons) {
    begin(w, nullptr, '{');
    put(w, "type_a", r.typeA);
    put(w, "type_b", r.typeB);
    put(w, "enabled", r.enabled);
    put(w, "reload", r.reload);
    put(w, "factor1", r.factor1);
    put(w, "sound", r.sound);
    put(w, "cooldown", r.cooldown);
    put(w, "standing_slot", r.standingSlot);
    put(w, "standing_value", r.standingValue);
    put(w, "laser_angle", r.laserAngle);
    put(w, "swing_direction", static_cast<int>(r.swingDirection));
    put(w, "charge", r.charge);
    end(w, '}');
  }
  end(w, ']');
  end(w, '}');
}

void writeGauges(StateWriter& w) {
  using namespace player;
  begin(w, "gauges", '{');
  put(w, "power_gauge", scoring.powerGauge);
  put(w, "chain_boost", scoring.chainBoost);
  put(w, "hit_target_count", scoring.hitTargetCount);
  put(w, "multiplier_display_flag", scoring.multiplierDisplayFlag);
  put(w, "reflect_shield_stock", shields.reflectStock);
  put(w, "shield_latch", shields.latch);
  put(w, "absorb_multiplier", shields.absorbMultiplier);
  put(w, "p_circle_cost", shields.pCircleCost);
  put(w, "shield_uses", shields.uses);
  // Comes from the things module rather than the player's, but is visited with the gauges; moving
  // it elsewhere would change the hash.
  put(w, "cease_fire_timer", things::fireControl.ceaseFireTicks);
  begin(w, "shield_waves", '[');
  // Waves not in use are visited as well, so their remaining position, speed and radius count
  // towards the hash.
  for (const ShieldWave& s : shields.waves) {
    begin(w, nullptr, '{');
    put(w, "launch_x", s.launchX);
    put(w, "launch_y", s.launchY);
    put(w, "in_use", static_cast<int>(s.inUse));
    put(w, "speed", s.speed);
    put(w, "radius", s.radius);
    end(w, '}');
  }
  end(w, ']');
  end(w, '}');
}

void writeLives(StateWriter& w) {
  using namespace player;
  begin(w, "lives", '{');
  put(w, "lives", life.lives);
  // Obtained through a function as a plain number, where its neighbours are read straight from the
  // life record.
  put(w, "life_state", lifeStateNumber());
  put(w, "continues", life.continues);
  put(w, "continue_digit", life.continueDigit);
  put(w, "continue_sub_count", life.continueSubCount);
  put(w, "deaths", life.deaths);
  put(w, "died_this_level", life.diedThisLevel);
  end(w, '}');
}

void writeLayers(StateWriter& w) {
  begin(w, "layers", '[');
  // Inactive layers are visited too, so a layer's place in the array identifies it.
  for (const levels::Layer& L : levels::layers) {
    begin(w, nullptr, '{');
    put(w, "active", L.active);
    put(w, "current_row", L.currentRow);
    put(w, "row_fraction", L.rowFraction);
    put(w, "horizontal_shift", L.horizontalShift);
    put(w, "horizontal_drift", L.horizontalDrift);
    put(w, "scroll_rate", L.scrollRate);
    put(w, "near_depth", L.nearDepth);
    put(w, "far_depth", L.farDepth);
    put(w, "visible_rows", L.visibleRows);
    end(w, '}');
  }
  end(w, ']');
}

void writeTimedEvents(StateWriter& w) {
  begin(w, "timed_events", '[');
  for (int i = 0; i < levels::kMaxTimedEvents; ++i) {
    const levels::TimedEvent& e = levels::timedEvents[i];
    // Free entries are skipped, and the slot written below keeps the rest distinct: events in
    // slots 0 and 3 give two objects numbered 0 and 3, not 0 and 1.
    if (e.countdown == levels::kFreeEvent) continue;
    begin(w, nullptr, '{');
    put(w, "slot", i);
    put(w, "countdown", e.countdown);
    put(w, "value", e.value);
    put(w, "marker", e.marker);
    end(w, '}');
  }
  end(w, ']');
}

// Brings together values from the level, shell and things modules, then nests the layers and timed
// events in the same object.
void writeLevel(StateWriter& w) {
  begin(w, "level", '{');
  put(w, "level", levels::current.index);
  put(w, "course", shell::session.course);
  put(w, "position", shell::session.coursePosition);
  put(w, "score_attack", shell::session.scoreAttackFlag);
  put(w, "boss_rush", shell::session.bossRushFlag);
  put(w, "logic_tick_counter", static_cast<int>(shell::clock.logicTickCounter));
  put(w, "paused", shell::loopFlags.pausedFlag);
  put(w, "level_tick_counter", levels::progress.tickCounter);
  put(w, "banner_countdown", levels::progress.bannerCountdown);
  put(w, "banner_blink", levels::progress.bannerBlink);
  put(w, "level_end_state", static_cast<int>(levels::progress.endState));
  put(w, "target_scroll_speed", levels::scroll.target);
  put(w, "spawn_suppression", levels::scriptFlags.spawnSuppression);
  put(w, "boss_wait", levels::scriptFlags.bossWait);
  put(w, "boss_phase", levels::scriptFlags.bossPhase);
  put(w, "boss_thing", things::bossThing);
  put(w, "scan_limit", things::tableScan.thingLimit);
  // Shown without hashing, in contrast to the thing limit above: how far the particle table is
  // filled may differ between two runs of one demo, and a hash that included it could not be
  // compared.
  show(w, "particle_scan_limit", things::tableScan.particleLimit);
  put(w, "spawned_target_count", things::placement.targetsSpawned);
  put(w, "emitter_angle", levels::chainEmitter.angle);
  put(w, "emitter_direction", levels::chainEmitter.direction);
  put(w, "emitter_phase", levels::chainEmitter.phaseCounter);
  put(w, "screen_shake", levels::screenShake.amplitude);
  writeLayers(w);
  writeTimedEvents(w);
  end(w, '}');
}

// Fixes the order of the sections, and with it the hash. Score, scroll speed and the random
// cursors come first, so they also head the state file, ahead of the long list of things.
void writeState(StateWriter& w) {
  begin(w, nullptr, '{');
  put(w, "score", player::scoring.score);
  put(w, "scroll_speed", levels::scroll.speed);
  begin(w, "random_cursors", '[');
  for (int c = 0; c < kLogicCursors; ++c) put(w, nullptr, shell::randomTable.cursors[c]);
  end(w, ']');
  writeShip(w);
  writeWeapons(w);
  writeGauges(w);
  writeLives(w);
  writeLevel(w);
  writeThings(w);
  end(w, '}');
}

}  // namespace

// Reads the state without changing it and skips the text work.
uint64_t stateHash() {
  StateWriter w{false, kFnvOffset, {}, false};
  writeState(w);
  return w.hash;
}

std::string stateJson() {
  // The initializers follow the member order json, hash, out, comma. The hash is computed here as
  // well but not returned, and comma starts false so that nothing precedes the root's opening
  // brace.
  StateWriter w{true, kFnvOffset, {}, false};
  writeState(w);
  return w.out;
}

}  // namespace kivreplay
