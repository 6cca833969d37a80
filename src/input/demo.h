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

namespace recording {
constexpr int none = 0;
constexpr int named = 1;
constexpr int temporary = 2;
}  // namespace recording

extern int demoRecordingState;
extern int demoPlaybackFlag;
// Set by the front end: the file to record to (state 1) and to play.
extern char demoRecordName[kDemoNameSize];
extern char demoPlayName[kDemoNameSize];
extern bool demoPlaybackRequested;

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
