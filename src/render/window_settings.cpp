// Reading the window scale from kiv.cfg and KIV_SCALE.
#include "render/window_settings.h"

#include <cstdlib>
#include <cstring>

#include "platform/screen_layout.h"
#include "scores/config_file.h"

namespace render {

namespace {

// Holds the requested window scale, read from the settings file first and the environment variable
// second, so that the variable wins. The first request triggers the load; a later explicit load
// starts from automatic again, so a setting since removed does not linger.
bool loaded = false;
int scale = platform::kAutomaticScale;

void readDisplaySetting(const char* key, const char* value) {
  if (std::strcmp(key, kScaleKey) == 0) scale = parseWindowScale(value);
}

}  // namespace

int parseWindowScale(const char* text) {
  int value = 0;
  if (*text == '\0') return platform::kAutomaticScale;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return platform::kAutomaticScale;
    value = value * 10 + (*c - '0');
    // Testing after every digit rejects a long number before it can overflow the int.
    if (value > platform::kMaxWindowScale) return platform::kAutomaticScale;
  }
  return value;
}

void loadWindowSettings() {
  scale = platform::kAutomaticScale;
  scores::readConfigFile(kDisplaySettingsFileName, readDisplaySetting);
  if (const char* text = std::getenv(kScaleVariable)) scale = parseWindowScale(text);
  loaded = true;
}

int requestedWindowScale() {
  if (!loaded) loadWindowSettings();
  return scale;
}

}  // namespace render
