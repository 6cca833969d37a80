// Loading data/rand.dat and drawing from the table through independent cursors.
#include "shell/random_table.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "resources/archive.h"
#include "resources/archive_format.h"

namespace shell {

RandomTable randomTable;

namespace {

// Reads one token: everything up to "]" (consumed) or the end of the file,
// keeping at most 31 characters. Returns false when there is no token: the
// file had ended, or only white space (a final line break) was left.
bool readToken(FILE* file, char* token) {
  int length = 0;
  int c;
  bool visible = false;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == ']') {
      token[length] = '\0';
      return true;
    }
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') visible = true;
    if (length < kMaxRandomToken) token[length++] = static_cast<char>(c);
  }
  token[length] = '\0';
  return visible;
}

}  // namespace

void seedGeneralGenerator() {
  std::srand(static_cast<unsigned>(std::labs(static_cast<long>(std::time(nullptr)))));
}

void resetRandomCursors() {
  for (int& c : randomTable.cursors) c = 0;
}

void loadRandomTable() {
  FILE* file = resources::openTextEntry("data/rand.dat", "r");
  if (file) {
    char token[kMaxRandomToken + 1];
    for (int i = 0; i < kRandomTableSize && readToken(file, token); ++i) {
      // The lowest 32-bit value reads as the one above it: callers reduce
      // draws modulo table cells, and INT32_MIN % -1 traps.
      int32_t value = resources::parseOffset(token);
      randomTable.entries[i] = value == INT32_MIN ? INT32_MIN + 1 : value;
    }
    std::fclose(file);
  }
  resetRandomCursors();
}

int32_t nextRandomValue(RandomCursor cursor) {
  int& p = randomTable.cursors[cursor];
  p = p == kRandomTableSize - 1 ? 0 : p + 1;
  return randomTable.entries[p];
}

}  // namespace shell
