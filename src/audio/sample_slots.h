// Sample slots the engine plays by number: the two menu sounds and the two the content pack assigns.
#pragma once

namespace audio {
namespace slot {
constexpr int move = 6;            // every menu step, cursor move, value change and tally count
constexpr int confirm = 9;         // every menu activation, the quit and close-button wipe
constexpr int extraLife = 17;      // the tally's extra life after the first and third stage of a set
constexpr int countdownBeep = 18;  // the continue prompt's countdown
}  // namespace slot
}  // namespace audio
