// The timed event queue: delayed script calls, delayed spawn copies and delayed explosions.
#pragma once

namespace levels {

constexpr int kMaxTimedEvents = 512;
constexpr int kFreeEvent = -1;
constexpr int kSpawnCopyMarker = 555;  // value < 900 with this marker: a delayed copy of spawn record value
constexpr int kAtPointMarker = -1;     // delayed explosion at the stored point
constexpr int kExplosionValueBase = 900;

struct TimedEvent {
  int countdown;  // -1 = free
  int value;
  int x, y, z;
  int marker;
};

// Written by this file and the opcodes that queue events (levels/); a table of records as it stands.
extern TimedEvent timedEvents[kMaxTimedEvents];

// Takes the first free slot: countdown = delay (1 when not positive), the
// value and marker; x, y, z keep what the slot held. Dropped when all are in use.
void addTimedEvent(int delay, int value, int marker);

// The first free slot, or -1.
int firstFreeTimedEvent();

void freeTimedEvents();

// Per tick: counts every event down and runs the ones that come due, in slot order.
void runTimedEvents();

}  // namespace levels
