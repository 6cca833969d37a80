// Storage of the score and the scoring counters, and the capped addition.
#include "player/scoring.h"

namespace player {

Scoring scoring;

void addScore(int amount) {
  long long s = static_cast<long long>(scoring.score) + amount;
  scoring.score = s > kScoreCap ? kScoreCap : static_cast<int>(s);
}

}  // namespace player
