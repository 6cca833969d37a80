// The deterministic random table and its cursors: the only source of randomness for game logic.
#pragma once

#include <cstdint>

namespace shell {

constexpr int kRandomTableSize = 6400;
constexpr int kMaxRandomToken = 31;

// Game logic uses the first three; the presentation cursor serves drawing
// effects (screen shake, sparkles) so that drawing never moves a cursor the
// logic reads and replays do not depend on how many frames were drawn.
enum RandomCursor { kFirstCursor = 0, kSecondCursor, kThirdCursor, kPresentationCursor, kRandomCursorCount };

// The table is filled once from the archive; the cursors move with every draw and are reset by a new
// game. Tests and benchmarks set both directly; kivreplay reads the cursors into its state.
struct RandomTable {
  int32_t entries[kRandomTableSize];
  int cursors[kRandomCursorCount];
};

extern RandomTable randomTable;

// Fills the table from data/rand.dat and sets every cursor to 0. Entries past
// the last token keep their values.
void loadRandomTable();

// Advances the cursor (6399 wraps to 0) and returns the entry it lands on.
int32_t nextRandomValue(RandomCursor cursor);

void resetRandomCursors();

// Seeds the general generator (decoration, menus, volume jitter) from the
// calendar time; game logic never draws from it.
void seedGeneralGenerator();

}  // namespace shell
