// The screens not built yet, reduced to the hand-over the flow needs from them.
#include "frontend/stand_ins.h"

#include "frontend/flow.h"

namespace frontend {

void runIntroStandIn() { goTo(Screen::returnToFrontEnd); }

void runCreditsStandIn() { goTo(Screen::title); }

}  // namespace frontend
