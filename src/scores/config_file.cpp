// Reading "key = value" settings files line by line.
#include "scores/config_file.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace scores {

namespace {

// Reads a settings file into one line buffer, splits each usable line in place and hands both
// halves to the handler.
constexpr int kConfigLineSize = 512;

// Cuts the end in place and returns a pointer into the same buffer.
char* trim(char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  char* end = text + std::strlen(text);
  while (end > text && std::isspace(static_cast<unsigned char>(end[-1]))) *--end = '\0';
  return text;
}

void readConfigLine(char* line, ConfigPairHandler handler) {
  char* text = trim(line);
  char* equals = std::strchr(text, '=');
  if (*text == '#' || !equals) return;
  *equals = '\0';
  // The split is at the first "=": "a = b=c" gives "a" and "b=c". Either side may be empty, and
  // both pointers last only until the next line is read.
  handler(trim(text), trim(equals + 1));
}

}  // namespace

bool readConfigFile(const char* path, ConfigPairHandler handler) {
  FILE* file = std::fopen(path, "r");
  if (!file) return false;
  char line[kConfigLineSize];
  while (std::fgets(line, sizeof line, file)) {
    // The last line may lack a newline, so reaching the end of the file also counts as whole.
    bool whole = std::strchr(line, '\n') != nullptr || std::feof(file);
    if (whole) {
      readConfigLine(line, handler);
      continue;
    }
    // An over-long line is skipped to its end.
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
  }
  std::fclose(file);
  return true;
}

}  // namespace scores
