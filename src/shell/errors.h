// The two fatal reporters: numbered game errors and archive errors tied to a file name.
#pragma once

namespace shell {

constexpr int kMessageBufferSize = 256;
constexpr int kHighestFatalCode = 40;
constexpr int kHighestArchiveCode = 6;
constexpr int kArchiveCodeBase = 200;

// Fatal error codes raised by the game. They stay named numbers: a code is the number the message box
// shows the player ("Ack!  Error 26: ...") and the row of the message table, the reporters take any
// number (one past the table shows "Unknown Error"), and nothing switches over them.
namespace fatal {
constexpr int highscoreFileEnded = 2;
constexpr int graphicsMode = 8;
constexpr int demoCreate = 14;
constexpr int mapSpace = 17;
constexpr int saveOptions = 20;
constexpr int duplicateSprite = 23;
constexpr int tempFile = 24;
constexpr int highscoreCreate = 25;
constexpr int invalidLevel = 26;
constexpr int spriteLimit = 27;
constexpr int chainThings = 29;
constexpr int scriptNumber = 30;
constexpr int demoAccess = 33;
constexpr int demoVersion = 34;
}  // namespace fatal

// Archive error codes (shown as code + 200; named numbers for the same reason).
namespace archive {
constexpr int notFound = 0;
constexpr int readError = 1;
constexpr int openDatafile = 2;
constexpr int nameTooLong = 3;
}  // namespace archive

// The text of a message box, exactly as shown ("Ack!  Error %i: %s\n\n").
// The integer form fills a "%i" placeholder, the text form a "%s" one.
void formatFatalMessage(char* out, int outSize, int code, int argument);
void formatFatalMessage(char* out, int outSize, int code, const char* argument);
void formatArchiveMessage(char* out, int outSize, int code, const char* name);

[[noreturn]] void fatalError(int code, int argument = 0);
[[noreturn]] void fatalError(int code, const char* argument);
[[noreturn]] void archiveError(int code, const char* name);

}  // namespace shell
