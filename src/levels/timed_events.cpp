// The timed event queue: adding events and running the due ones (script calls, spawn copies, explosions).
#include "levels/timed_events.h"

#include "levels/game_mode.h"
#include "levels/opcodes.h"
#include "levels/script.h"
#include "levels/script_record.h"
#include "resources/tables.h"
#include "things/explosions.h"
#include "things/placement.h"
#include "things/thing.h"
#include "things/thing_def.h"

namespace levels {

// Holds events in a fixed array of countdowns, where a special countdown marks a free slot.
// addTimedEvent fills the first free slot, and runTimedEvents counts down in slot order and passes
// due events to runEvent, which tells explosions, script calls and spawn copies apart by value and
// marker.
TimedEvent timedEvents[kMaxTimedEvents];

namespace {

constexpr float kMassacreCopyHp = 1.3f;

[[maybe_unused]] const bool eventsFreed = (freeTimedEvents(), true);

// A delayed copy of spawn record v, spawned alone (its copy count held at 0).
void spawnCopy(int v) {
  int32_t* r = levelScriptTable[v];
  int copies = r[scr::spawn::copies];
  // The count is changed in the shared table record, so it must be restored at the end, and only
  // after the twin has spawned from the same record.
  r[scr::spawn::copies] = 0;
  int slot = things::spawnFromScript(r);
  int type = r[scr::spawn::type];
  bool massacre = currentMode() == GameMode::massacre && type >= 1 && type < resources::kMaxThingTypes &&
                  r[scr::spawn::z] == 0;
  // Types with fixed timing get no twin, so the copy itself is made tougher: 100 hit points become
  // 130.
  if (massacre && resources::tables.thingTypes[type][tdef::fixedTiming] == 1 && slot > 0) {
    things::things[slot].hp *= kMassacreCopyHp;
    things::things[slot].maxHp *= kMassacreCopyHp;
  }
  spawnMassacreTwin(v);
  r[scr::spawn::copies] = copies;
}

// Runs a due event; false when the spawn-suppression flag holds the queue back.
bool runEvent(TimedEvent& e) {
  int v = e.value;
  if (v >= kExplosionValueBase) {
    int row = v - kExplosionValueBase;
    if (e.marker == kAtPointMarker) {
      things::spawnExplosion(e.x, e.y, e.z, row, things::kNoParent);
    } else {
      things::explodeOnThing(e.marker, row);
    }
    return true;
  }
  if (e.marker != kSpawnCopyMarker) {
    runScript(v);
    return true;
  }
  if (scriptFlags.spawnSuppression) return false;
  if (v >= kFirstRunnableRecord && v < kScriptRecords) spawnCopy(v);
  e.marker = 0;
  return true;
}

}  // namespace

// When the queue is full the event is silently dropped. A delay of 0 or less becomes 1.
void addTimedEvent(int delay, int value, int marker) {
  int slot = firstFreeTimedEvent();
  if (slot < 0) return;
  TimedEvent& e = timedEvents[slot];
  e.countdown = delay > 0 ? delay : 1;
  e.value = value;
  e.marker = marker;
}

int firstFreeTimedEvent() {
  for (int i = 0; i < kMaxTimedEvents; ++i) {
    if (timedEvents[i].countdown == kFreeEvent) return i;
  }
  return -1;
}

void freeTimedEvents() {
  for (TimedEvent& e : timedEvents) e.countdown = kFreeEvent;
}

void runTimedEvents() {
  for (TimedEvent& e : timedEvents) {
    if (e.countdown == kFreeEvent) continue;
    e.countdown -= 1;
    if (e.countdown > 0) continue;
    // A held spawn copy ends the whole pass, so events in later slots are not counted down on this
    // tick either.
    if (!runEvent(e)) return;
    e.countdown = kFreeEvent;
  }
}

}  // namespace levels
