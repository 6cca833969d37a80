// The most things and shrapnel particles in use at the end of any tick of a run, for soak runs.
#pragma once

namespace kivreplay {

struct Peaks {
  int things;
  int particles;
};

// Counts the records in use now and raises the peaks that were passed.
void notePeaks(Peaks& peaks);

}  // namespace kivreplay
