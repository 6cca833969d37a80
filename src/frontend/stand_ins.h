// Stand-ins for the screens still to come (intro, credits): each hands straight on.
#pragma once

namespace frontend {

// Screen::intro: the sequence ends at once, as if skipped.
void runIntroStandIn();
// Screen::credits: back to the title screen.
void runCreditsStandIn();

}  // namespace frontend
