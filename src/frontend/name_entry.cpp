// The file-name entry (typed name or one of eight demo slots) and the offer to keep a recorded demo.
#include "frontend/name_entry.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "audio/music.h"
#include "frontend/menu.h"
#include "input/controls.h"
#include "input/demo.h"
#include "levels/housekeeping.h"
#include "platform/system.h"
#include "render/bitmaps.h"
#include "render/colour_tables.h"
#include "render/present.h"
#include "render/screenshot.h"
#include "render/text.h"
#include "resources/system_images.h"
#include "scores/online.h"
#include "shell/timing.h"

namespace frontend {

// Lets the player type a file name or pick a demo slot, and turns the answer into a kept or
// deleted recording. fileNameEntry() resets the shared nameEntry state, draws, then loops: a
// waiting key goes to nameEntryKey(), and only when none waits does nameEntryControls() read the
// slot controls. Both write into nameEntry.name, and the returned pointer is that same buffer, so
// its text holds until the next entry starts. offerDemoSave() passes the answer on to
// keepRecordingAs().
NameEntryState nameEntry = {"", 1, NameKind::plain, {}};

namespace {

using render::fontVariant::highlighted;
using render::fontVariant::normal;

constexpr char kEntryMusic[] = "mod/input.xm";
constexpr char kEmptyField[] = "                                ";  // 32 spaces
constexpr int kTextX = 2;
constexpr int kPromptY = 60;
constexpr int kHintY = 70;
constexpr int kFieldY = 80;
constexpr int kSlotHeadingY = 100;
constexpr int kSlotTop = 110;
constexpr int kSlotStep = 10;
constexpr int kSlotPointerX = -8;
constexpr int kSlotPointerTop = 99;
constexpr int kExtensionLength = 4;  // a dot and three characters
constexpr int kSaveNameMinimum = 5;  // four characters or fewer discard the recording
constexpr int kSlotLineSize = 96;

int nameLength() { return static_cast<int>(std::strlen(nameEntry.name)); }

void drawSlots(BITMAP* field) {
  const char* heading =
      nameEntry.kind == NameKind::load ? "Or select a slot to load from" : "Or select a slot to save to";
  render::drawText(field, heading, kTextX, kSlotHeadingY, normal);
  char file[kFileNameSize];
  char description[input::kDescriptionSize];
  char line[kSlotLineSize];
  for (int s = 1; s <= kDemoSlots; ++s) {
    slotFileName(file, sizeof file, s);
    FILE* f = std::fopen(file, "rb");
    // Drawing also refreshes this table, which nameEntryControls() reads to refuse an empty slot
    // when loading, so a draw has to come before the controls are read. Slots count from 1 and
    // element 0 stays unused.
    nameEntry.slotExists[s] = f != nullptr;
    if (f) std::fclose(f);
    if (nameEntry.slotExists[s]) {
      input::demoDescription(file, description);
      std::snprintf(line, sizeof line, "%i: %s", s, description);
    } else {
      std::snprintf(line, sizeof line, "%i: Empty", s);
    }
    render::drawText(field, line, kTextX, kSlotTop + kSlotStep * s,
                     s == nameEntry.slot ? highlighted : normal);
  }
  if (BITMAP* cursor = resources::systemImages.cursor) {
    color_map = &render::colourTables.trans128;
    // The pointer's top is 11 pixels above its slot's text: slot 3 has text at 110 + 30 = 140 and
    // the pointer at 30 + 99 = 129.
    draw_trans_sprite(field, cursor, kSlotPointerX, kSlotStep * nameEntry.slot + kSlotPointerTop);
  }
}

void drawNameEntry(const char* prompt) {
  BITMAP* field = render::bitmaps.playField;
  clear_to_color(field, 0);
  drawMenuBackground();
  render::drawText(field, prompt, kTextX, kPromptY, normal);
  render::drawText(field, "And press ENTER when finished", kTextX, kHintY, normal);
  render::drawOpaqueText(field, kEmptyField, kTextX, kFieldY, highlighted);
  render::drawOpaqueText(field, nameEntry.name, kTextX, kFieldY, highlighted);
  if (nameEntry.kind != NameKind::plain) drawSlots(field);
  render::presentFrame();
}

void redraw(const char* prompt) {
  drawNameEntry(prompt);
  waitForRelease();
}

void pollPause() {
  if (!platform::headless()) rest(kWaitPollMs);
  audio::pollMusic();
}

void waitUntilReleased(int control) {
  if (platform::headless()) return;
  do {
    pollPause();
    readMenuControls(input::readControlsPlainly);
  } while (controlHeld(control));
}

void finishWithName() {
  playConfirmSound();
  waitForRelease();
  completeName();
  clear_to_color(render::bitmaps.playField, 0);
  render::presentFrame();
}

}  // namespace

bool acceptedNameCharacter(int c) {
  // The path separators would put the file outside the working directory.
  return c >= kFirstNameCharacter && c <= kLastNameCharacter && c != '/' && c != '\\';
}

void slotFileName(char* out, int size, int slot) { std::snprintf(out, size, "demo%i.dmo", slot); }

// Splits the value readkey() packs: 'a' arrives as 0x0161, which gives scan code 1 and character
// 97. The special keys are matched by scan code before the character is looked at.
NameKey nameEntryKey(int keyValue) {
  const int scanCode = keyValue >> 8;
  const int c = keyValue & 0xff;
  const int length = nameLength();
  if (scanCode == KEY_ESC) {
    nameEntry.name[0] = '\0';
    return NameKey::cancelled;
  }
  if (scanCode == KEY_ENTER || scanCode == KEY_ENTER_PAD) return NameKey::finished;
  if (scanCode == KEY_BACKSPACE) {
    if (length == 0) return NameKey::ignored;
    nameEntry.name[length - 1] = '\0';
    return NameKey::changed;
  }
  // Stopping at 31 characters leaves room for completeName() to add four more and the terminator:
  // 36 of the 40 bytes.
  if (!acceptedNameCharacter(c) || length >= kMaxTypedName) return NameKey::ignored;
  nameEntry.name[length] = static_cast<char>(c);
  nameEntry.name[length + 1] = '\0';
  return NameKey::changed;
}

void completeName() {
  if (nameEntry.name[0] == '\0' && nameEntry.kind != NameKind::plain)
    slotFileName(nameEntry.name, sizeof nameEntry.name, nameEntry.slot);
  const int length = nameLength();
  // The length test keeps the index from going below zero. "run.dmo" has its dot at 7 - 4 = 3 and
  // stays as it is; "ab" becomes "ab.dmo", and "a.b" becomes "a.b.dmo" because it is shorter than
  // four characters.
  if (length < kExtensionLength || nameEntry.name[length - kExtensionLength] != '.')
    std::strcat(nameEntry.name, kDemoExtension);
}

bool nameEntryControls() {
  using namespace input::control;
  readMenuControls(input::readControlsPlainly);
  if (controlHeld(fire)) {
    if (nameEntry.kind == NameKind::load && !nameEntry.slotExists[nameEntry.slot]) return false;
    playConfirmSound();
    waitForRelease();
    slotFileName(nameEntry.name, sizeof nameEntry.name, nameEntry.slot);
    return true;
  }
  if (controlHeld(up) || controlHeld(down)) {
    const int control = controlHeld(up) ? up : down;
    // Waiting for the release first makes one press move one slot, however long it is held.
    waitUntilReleased(control);
    nameEntry.slot += control == up ? -1 : 1;
    // The slots wrap: up from 1 gives 0 and becomes 8, down from 8 gives 9 and becomes 1.
    if (nameEntry.slot < 1) nameEntry.slot = kDemoSlots;
    if (nameEntry.slot > kDemoSlots) nameEntry.slot = 1;
    playMoveSound();
  }
  return false;
}

const char* fileNameEntry(const char* prompt, NameKind kind) {
  levels::screenShake.amplitude = 0.0f;
  clear_keybuf();
  nameEntry.name[0] = '\0';
  nameEntry.slot = 1;
  nameEntry.kind = kind;
  audio::startMusic(kEntryMusic);
  redraw(prompt);
  for (;;) {
    // The entry has no menu loop of its own; the close button and F12 are
    // served here as every menu serves them.
    render::takeScreenshot();
    if (shell::loopFlags.quitRequested) quitFromMenu();
    if (keypressed()) {
      const NameKey k = nameEntryKey(readkey());
      // Esc skips finishWithName(): for a load or save, completeName() would turn the emptied name
      // into the selected slot's file, and the caller could not tell that the entry was cancelled.
      if (k == NameKey::cancelled) return nameEntry.name;
      if (k == NameKey::finished) {
        finishWithName();
        return nameEntry.name;
      }
      if (k == NameKey::changed) drawNameEntry(prompt);
    } else if (kind != NameKind::plain) {
      const int slot = nameEntry.slot;
      if (nameEntryControls()) return nameEntry.name;
      if (nameEntry.slot != slot) redraw(prompt);
    }
    pollPause();
    render::presentFrame();
  }
}

void offerDemoSave() {
  scores::dropGameDemo();
  if (input::demo.recording != input::Recording::temporary) return;
  input::endDemo();
  input::demo.recording = input::Recording::none;
  // The finished game's demo goes with its online submission, whatever becomes of the file.
  scores::keepGameDemo(input::kTemporaryDemoName);
  // The online submission has to take its bytes before this call, which renames or deletes the
  // temporary file.
  keepRecordingAs(fileNameEntry("Save this demo?  Enter file name", NameKind::save));
}

void keepRecordingAs(const char* name) {
  // Esc gives an empty name and so deletes the recording, while a single typed letter is enough to
  // keep it: "a" has become "a.dmo", exactly five characters.
  if (static_cast<int>(std::strlen(name)) >= kSaveNameMinimum) {
    // An existing target goes first, since on Windows rename() fails when the new name is taken.
    std::remove(name);
    std::rename(input::kTemporaryDemoName, name);
  } else {
    std::remove(input::kTemporaryDemoName);
  }
}

}  // namespace frontend
