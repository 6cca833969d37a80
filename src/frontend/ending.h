// The ending after the last stage: rising credits over four course pictures and a farewell page, then the
// pilot picture chosen by skill.
#pragma once

namespace frontend {

constexpr int kEndingPageTicks = 1300;
constexpr int kEndingPageGap = -4;  // the page tick restarts here, so the next page fades in at -1
constexpr int kEndingLastTick = 6490;
constexpr int kEndingFadeSpeed = 4;
constexpr int kEndingMusicFadeTicks = 600;
constexpr int kEndingLineStep = 12;
constexpr int kEndingRiseTicks = 7;  // ticks per pixel the lines rise
constexpr int kPilotPolls = 360;
constexpr int kPilotPollMs = 30;
constexpr int kPilotFadeSpeed = 4;

struct EndingState {
  int page;       // i: 0..3 the course pictures, 4 the farewell
  int pageTick;   // n
  int riseTicks;  // k
  float musicVolume;
  float musicStep;
  bool showPilot;
};
extern EndingState endingState;

// Ending entry without loading: flag, page 0, the music's fade step.
void prepareEnding();
void stepEnding();
void drawEnding();

// The pilot picture for the skill; the scanline picture when the scaling
// effect is on, except in the 400x300 and 640x480 modes, which show the
// plain 400x300 picture whole.
const char* pilotPicturePath(int skill, int effect, int screenMode);

// Drawn straight to the screen in its own palette, faded in, until a button
// or about eleven seconds, faded out.
void showPilotPicture();

// Called by the stage tally after the last stage; returns to it.
void endingSequence();

}  // namespace frontend
