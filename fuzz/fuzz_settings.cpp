// Fuzzes the settings and extras readers: the input is both kivopt.dat and kivext.dat, read, used and saved.
#include <allegro.h>

#include "frontend/value_names.h"
#include "fuzz_support.h"
#include "input/controls.h"
#include "settings/settings.h"
#include "things/particles.h"

namespace {

// What the game does with the values it read before a menu shows them: the
// controls read through the bindings, the shrapnel amount, the value names.
void useSettings() {
  for (settings::ControlMethod method :
       {settings::ControlMethod::keyboard, settings::ControlMethod::joystick}) {
    settings::setControlMethod(method);
    input::readControls();
    input::readControlsPlainly();
  }
  things::setShrapnelAmount();
  const settings::Settings& s = settings::options;
  const char* names[] = {frontend::controlMethodName(s.controlMethod), frontend::skillName(s.skill),
                         frontend::gameModeName(s.gameMode),           frontend::shipSpeedName(s.shipSpeed),
                         frontend::explosionsName(s.explosions),       frontend::screenModeName(s.screenMode),
                         frontend::scalingEffectName(s.scalingEffect)};
  for (const char* name : names) {
    if (!name) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  fuzzsupport::writeFile(settings::kSettingsFileName, data, size);
  fuzzsupport::writeFile(settings::kExtrasFileName, data, size);
  settings::defaultSettings();
  settings::defaultExtras();
  fuzzsupport::guarded([] {
    settings::loadSettings();
    settings::loadExtras();
    useSettings();
    settings::saveSettings();
    settings::saveExtras();
  });
  fuzzsupport::takeLastMessage();
  return 0;
}
