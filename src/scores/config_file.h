// Our own small settings files (kivnet.cfg, kiv.cfg): "key = value" lines read one pair at a time.
#pragma once

namespace scores {

// Called once per "key = value" line, with both sides trimmed of white space.
using ConfigPairHandler = void (*)(const char* key, const char* value);

// Reads the file when it exists: comments (lines starting with #), blank
// lines, lines without "=" and over-long lines are skipped. False when the
// file cannot be opened.
bool readConfigFile(const char* path, ConfigPairHandler handler);

}  // namespace scores
