// Firing bullet patterns: the calls the thing and level code make, and the shared firing state.
#pragma once

namespace things {

constexpr int kCeaseFireTicks = 180;
constexpr int kLowestShotRow = 1;
constexpr int kHighestShotRow = 1023;
// One call fires at most this many distinct zero-delay rows; a chain that
// comes back to a row it has already fired in the call, or reaches this
// bound, waits for the next tick (fireDelay 1), as a row that names itself does.
constexpr int kMaxChainedVolleys = 64;
// Group triggers fire other things' patterns from inside a volley; such
// volleys nest at most this deep, and a thing already firing in the call is
// not fired again.
constexpr int kMaxFireNesting = 16;

// What holds back firing and thins out bullets and explosion pieces. ceaseFireTicks is also written by the
// level script and loader (levels/) and by the ship's absorb attack and lives (player/).
struct FireControl {
  // While positive no thing fires (the level script's cash-in, the absorb attack).
  int ceaseFireTicks;
  // Grows by one per bullet and per thinned explosion piece.
  int thinningCount;
};
extern FireControl fireControl;

// Fires ShotDef row `row` from the thing in `slot`: sets the next fireDelay and
// firePattern, runs the row's side effects and spawns its bullets. Nothing
// happens for a free or dying thing or a row outside 1..1023.
void firePattern(int slot, int row);

// Level load: the patterns' alternation counters and toggles, the thinning counter.
void resetShotLevelState();

}  // namespace things
