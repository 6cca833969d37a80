// The benchmarks' world: a headless game on the real content pack in a directory of its own, the
// fake screen, level A runs (the weave demo and the constructed worst case) and their snapshots.
#pragma once

namespace kivbench {

constexpr int kLevelA = 0;
constexpr int kTicksPerSecond = 60;

// A fresh working directory linked to the built kiv.dat (or $KIV_PACK), then
// the game's headless start-up in it. Once per process.
void startWorld();
// Back to where the program started; the directory goes.
void leaveWorld();

// The weave demo over the whole of level A (a single-level run, written at build time).
const char* weaveDemoPath();

// Points `screen` at a memory bitmap of the mode's size and sets the mode
// through the game's own display set-up, with the scaling look.
void openScreen(int mode, int look);

// Plays the weave demo, ship never destroyed, to the given tick (0 = just
// loaded, -1 = the end of the run) through kivreplay's own loop; the ticks played.
long long replayWeaveTo(long long tick);
// One tick of the replay, as kivreplay plays it.
void replayTick();
// The tick of the weave run with the most live things, found by one full replay.
long long busiestWeaveTick();

// Level A as a single-level run with no demo, the ship firing and never
// destroyed, eight layers scrolling; a quarter of the thing table holds the
// script's things (heads with their links) spread over the field, firing at
// the ship until their bullets take every other slot; every particle in use.
// Saved for restoreWorstCase.
void buildWorstCase();
// Puts the world back to the state buildWorstCase left.
void restoreWorstCase();
// Builds the worst case unless it still stands, then restores it.
void useWorstCase();
// Anything that loads a level or reloads the game's data calls this: the worst case must be built again.
void worldChanged();
// One logic tick of the game loop.
void gameTick();

int liveThings();
int liveBullets();
int liveParticles();

}  // namespace kivbench
