// Message tables of the fatal and archive reporters and the path from a report to shut down.
#include "shell/errors.h"

#include <cstdio>
#include <cstring>

#include "platform/system.h"
#include "resources/archive.h"
#include "shell/shutdown.h"

namespace shell {
namespace {

// Turns an error code and one argument into the text of a message box, shows it and ends the
// program. The code is the index into a table of templates, so entries must keep their positions
// and the empty strings hold the places of codes without a text. The format functions only build
// the text and can be called on their own; the error functions build it in a local buffer and hand
// it to report, which does not return.
const char* const kFatalTexts[kHighestFatalCode + 1] = {
    "",
    "Can't run more than one instance of the game at once.",
    "Sudden end of Highscore file!",
    "Data file Corrupted!",
    "",
    "tile png file %i is missing in level.til",
    "sprite png file %i is missing or invalid in sprite.dat",
    "Unable to init sound : %s. Try -nosound",
    "Unable to init graphics mode : %s",
    "",
    "",
    "",
    "",
    "%i",
    "Unable to create demo file",
    "",
    "",
    "Unable to allocate space for map/script data, requested amount was %i bytes",
    "Unable to init mod music, try -nomusic",
    "wav file %i is missing or invalid in sound.dat",
    "Unable to save options",
    "Unable to find data directory",
    "sprite png file %i is missing or invalid in level.spr",
    "Duplicate sprite ID %i",
    "Couldn't write temp data file",
    "Unable to create highscore file",
    "Invalid level %i",
    "Sprite limit reached (max 512)",
    "Thing %i doesn't have a matching entry in tact.def/tdef.def",
    "Not enough things for chained thing",
    "Invalid script number on line %i",
    "Attempted to create a chain/snake link without a head link",
    "",
    "Unable to access demo file",
    "Demo file version is incompatible; unable to play",
    "",
    "Thing type %i found!",
    "Unable to show thing shield for tid %i",
    "Mangled data!",
    "Highscore overflow!",
    "Invalid demo input value %i",
};

// Indexed by the raw archive code, before formatArchiveMessage adds kArchiveCodeBase for display.
const char* const kArchiveTexts[kHighestArchiveCode + 1] = {
    "Couldn't find file %s",
    "Error reading file %s",
    "Unable to open datafile %s",
    "File name '%s' is too long (max 32 chars)",
    "Attempted to use out-of-bounds datObj in %s",
    "",
    "Invalid color format in file %s",
};

// Fills the one placeholder ("%i" or "%s") of a table text with the argument,
// already written as text.
void fillTemplate(char* out, int outSize, const char* text, const char* value) {
  // Only one placeholder is filled, and its type is not compared with the argument's, because the
  // value is text by now. A template without one drops the argument.
  const char* mark = std::strstr(text, "%i");
  if (!mark) mark = std::strstr(text, "%s");
  if (!mark) {
    std::snprintf(out, outSize, "%s", text);
    return;
  }
  // Prints the part before the mark, the value, then the rest after the two mark characters. For
  // "Invalid level %i" and "7" the first part is 14 characters long. The value is never used as a
  // format, so a "%" in a file name comes out unchanged.
  std::snprintf(out, outSize, "%.*s%s%s", static_cast<int>(mark - text), text, value, mark + 2);
}

// body is used only for a known code. A known code with an empty text still gives its number and a
// blank message, not "Unknown Error".
void formatBox(char* out, int outSize, int shownCode, bool known, const char* body) {
  if (!known) {
    std::snprintf(out, outSize, "Ack!  Error %i: Unknown Error\n\n", shownCode);
  } else {
    std::snprintf(out, outSize, "Ack!  Error %i: %s\n\n", shownCode, body);
  }
}

// The highest code is included because each table has one entry more than that number. These tests
// must come before the table is indexed.
bool knownFatal(int code) { return code >= 0 && code <= kHighestFatalCode; }
bool knownArchive(int code) { return code >= 0 && code <= kHighestArchiveCode; }

// The display is closed before the box is shown, and shutDown comes last because it must not
// return.
[[noreturn]] void report(const char* box) {
  resources::deleteTempFile();
  platform::closeDisplay();
  platform::messageBox(box);
  shutDown();
}

}  // namespace

void formatFatalMessage(char* out, int outSize, int code, int argument) {
  char body[kMessageBufferSize] = "";
  char number[16];
  std::snprintf(number, sizeof number, "%i", argument);
  if (knownFatal(code)) fillTemplate(body, sizeof body, kFatalTexts[code], number);
  formatBox(out, outSize, code, knownFatal(code), body);
}

// A null argument is replaced by an empty string, since printing a null pointer with "%s" is
// undefined.
void formatFatalMessage(char* out, int outSize, int code, const char* argument) {
  char body[kMessageBufferSize] = "";
  if (knownFatal(code)) fillTemplate(body, sizeof body, kFatalTexts[code], argument ? argument : "");
  formatBox(out, outSize, code, knownFatal(code), body);
}

// The lookup uses the plain code but the box shows it with kArchiveCodeBase added, even when the
// code is unknown.
void formatArchiveMessage(char* out, int outSize, int code, const char* name) {
  char body[kMessageBufferSize] = "";
  if (knownArchive(code)) fillTemplate(body, sizeof body, kArchiveTexts[code], name ? name : "");
  formatBox(out, outSize, code + kArchiveCodeBase, knownArchive(code), body);
}

void fatalError(int code, int argument) {
  // The 32 extra bytes cover what formatBox puts around a full body: 12 characters before the
  // number, up to 11 for the number, 4 for the colon, space and line ends, and the terminating
  // zero.
  char box[kMessageBufferSize + 32];
  formatFatalMessage(box, sizeof box, code, argument);
  report(box);
}

void fatalError(int code, const char* argument) {
  char box[kMessageBufferSize + 32];
  formatFatalMessage(box, sizeof box, code, argument);
  report(box);
}

void archiveError(int code, const char* name) {
  char box[kMessageBufferSize + 32];
  formatArchiveMessage(box, sizeof box, code, name);
  report(box);
}

}  // namespace shell
