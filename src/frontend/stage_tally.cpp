// The stage tally's entry; the tally screen itself fills it in.
#include "frontend/stage_tally.h"

namespace frontend {

void stageTally() {
  // Bonus counting, the next stage of the course, the extra stage or the ending.
}

}  // namespace frontend
