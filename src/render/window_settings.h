// The window scale the player chose: kiv.cfg in the working directory and its environment variable.
#pragma once

namespace render {

// Our own settings file beside kivnet.cfg, "key = value" lines; the key
// "scale" is the window scale: "auto" (the largest that fits the desktop's
// work area) or a whole number from 1. KIV_SCALE overrides it when set (set
// but empty means "auto"). A value that is neither counts as "auto".
constexpr char kDisplaySettingsFileName[] = "kiv.cfg";
constexpr char kScaleKey[] = "scale";
constexpr char kScaleVariable[] = "KIV_SCALE";
constexpr char kAutomaticScaleText[] = "auto";

// The scale asked for, platform::kAutomaticScale for "auto"; read from the
// file and the variable on first use.
int requestedWindowScale();
// Reads them again.
void loadWindowSettings();

// The scale a setting's text asks for.
int parseWindowScale(const char* text);

}  // namespace render
