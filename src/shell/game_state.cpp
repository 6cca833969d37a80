// Storage of the session.
#include "shell/game_state.h"

namespace shell {

Session session = {kSet1, 0, 0, 0};

}  // namespace shell
