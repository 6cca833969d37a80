// Demo files: recording the control state one byte per tick, playing it back, and the demo menu's description line.
#pragma once

#include <cstdio>

namespace input {

constexpr char kDemoVersion = '7';
constexpr char kTemporaryDemoName[] = "temp.dmo";
constexpr int kDemoHeaderFields = 10;
constexpr int kDemoNameSize = 256;
constexpr int kDescriptionSize = 64;
constexpr int kPositionCharacterBase = 33;

// What the next or the running game records.
enum class Recording : int {
  none = 0,
  named = 1,      // to demo.recordName, chosen in the extras screen
  temporary = 2,  // every other game records itself to temp.dmo
};

// The demo being recorded or played. Written by this folder and by the front end's screens that choose
// what the next game records or plays (frontend/extras.cpp with the demo menu, title.cpp, name_entry.cpp),
// and by kivreplay, which asks for a playback the same way.
struct Demo {
  Recording recording;
  int playing;                     // 1 while a demo plays back
  char recordName[kDemoNameSize];  // the file a named recording writes
  char playName[kDemoNameSize];    // the file the next game plays
  bool playbackRequested;          // the next new game plays playName
};
extern Demo demo;

// The new-game step: record to the named file, record to temp.dmo, or play.
void startDemoForNewGame();

void startDemoRecording(const char* fileName);
void startDemoPlayback(const char* fileName);

// One tick of recording: writes the control byte and decodes that same byte
// back into the control state, so recording and playback run one path.
void recordControls();

// One tick of playback: replaces the control state with the next byte.
// Returns false at the end of the file, after ending the demo.
bool playBackControls();

// Closes the file; a playback also restores the settings it replaced.
void endDemo();

// Pausing or shutting down during a temporary recording deletes temp.dmo.
void discardTemporaryRecording();

// The one-line summary of a demo file for the demo menu.
void demoDescription(const char* fileName, char out[kDescriptionSize]);

}  // namespace input
