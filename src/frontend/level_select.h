// "Select a level": what exists so far is its entry, which records a finished single-level or BOSS run.
#pragma once

namespace frontend {

// Entry step 2 of result mode: the run's level entry, clearing the boss rush
// flag of a BOSS run; a run that ties or beats the record stores its score
// with the initials typed for it; the tables are saved in every case.
// Returns true when the record was replaced.
bool recordLevelRun();

// Screen::levelSelect and Screen::levelSelectResult. The level list itself
// is still a stand-in: after the entry the title screen follows.
void runLevelSelectScreen(bool resultMode);

}  // namespace frontend
