// Fuzzes the demo header and description: the input is a demo file, described, then played to its end.
#include <cstring>

#include "fuzz_support.h"
#include "input/demo.h"
#include "player/loadout.h"
#include "settings/settings.h"
#include "shell/game_state.h"

namespace {

constexpr char kDemoName[] = "fuzz.dmo";

void describe() {
  char text[input::kDescriptionSize];
  std::memset(text, 'x', sizeof text);
  input::demoDescription(kDemoName, text);
  if (std::memchr(text, '\0', sizeof text) == nullptr) __builtin_trap();
}

// Playback replaces the header settings and puts them back at the end.
void play() {
  settings::defaultSettings();
  int skill = settings::options.skill;
  int course = shell::session.course;
  input::startDemoPlayback(kDemoName);
  while (input::playBackControls()) {
  }
  if (settings::options.skill != skill || shell::session.course != course) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  fuzzsupport::writeFile(kDemoName, data, size);
  describe();
  fuzzsupport::guarded(play);
  input::endDemo();
  fuzzsupport::takeLastMessage();
  return 0;
}
