// Storage of the score and the scoring counters, and the capped addition.
#include "player/scoring.h"

namespace player {

int score = 0;
int chainBoost = 0;
float hitTargetCount = 0.0f;
int multiplierDisplayFlag = 0;

void addScore(int amount) {
  long long s = static_cast<long long>(score) + amount;
  score = s > kScoreCap ? kScoreCap : static_cast<int>(s);
}

}  // namespace player
