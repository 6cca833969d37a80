// The demo menus: the file-name entry with its eight slots, and the offer to keep a recorded run.
#pragma once

#include <cstdint>

namespace frontend {

constexpr int kMaxTypedName = 31;
constexpr int kDemoSlots = 8;
constexpr int kFileNameSize = 40;  // 31 typed characters, ".dmo" and the terminator fit
constexpr char kDemoExtension[] = ".dmo";
constexpr int kFirstNameCharacter = 33;  // "!"
constexpr int kLastNameCharacter = 122;  // "z"

// What the entry is for: a plain name, a demo to load (slots must hold a
// file) or a demo to save.
enum class NameKind : uint8_t { plain, load, save };

struct NameEntryState {
  char name[kFileNameSize];  // kept after the call: the returned name
  int slot;                  // 1..8
  NameKind kind;
  bool slotExists[kDemoSlots + 1];
};
extern NameEntryState nameEntry;

enum class NameKey { ignored, changed, cancelled, finished };

// A character the name accepts: codes 33..122 except the path separators.
bool acceptedNameCharacter(int c);
// One key of the keyboard buffer, as readkey() gives it (scan code << 8 |
// character): a character, Backspace, Esc (the name is emptied) or Enter.
NameKey nameEntryKey(int keyValue);
// Enter: an empty name becomes the selected slot's file (unless the entry is
// plain); a name without a three-letter extension gets ".dmo".
void completeName();
// "demo%i.dmo".
void slotFileName(char* out, int size, int slot);

// Fire, Up and Down while no key is waiting: true when Fire chose a slot
// (the name is then its file).
bool nameEntryControls();

// The blocking entry screen; returns the name, or "" after Esc.
const char* fileNameEntry(const char* prompt, NameKind kind);

// After a run recorded to temp.dmo: keeps its bytes for the online
// submission, asks for a name and keeps the demo under it, or deletes
// temp.dmo for an answer of four characters or fewer.
void offerDemoSave();
// The answer's effect: temp.dmo renamed to a name of five characters or
// more (replacing a file of that name), otherwise deleted.
void keepRecordingAs(const char* name);

}  // namespace frontend
