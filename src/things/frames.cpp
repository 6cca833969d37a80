// setFrame: sprite, timing and hit box from the frame table, then the frame's event and command.
#include "things/frames.h"

#include "resources/tables.h"
#include "shell/random_table.h"
#include "shell/timing.h"
#include "things/circles.h"
#include "things/lifecycle.h"
#include "things/movement.h"
#include "things/thing.h"

namespace things {

// Putting a thing on a frame runs in a fixed order: the table row is copied into the thing, the
// frame's event picks a movement pattern, and only then does the command run. The command
// therefore changes the freshly copied duration, not the old one. A branch command restarts the
// whole sequence on another frame. The random branching depends on one flag shared by every thing,
// so one thing's branch affects how the next one is decided.
int branchArmed = 0;

namespace {

void takeFrame(Thing& t, int f) {
  const int32_t* F = resources::tables.frames[f];
  t.sprite = F[resources::frame::sprite];
  t.frameDuration = F[resources::frame::duration];
  t.drawOffsetX = F[resources::frame::offsetX];
  t.drawOffsetY = F[resources::frame::offsetY];
  t.halfWidth = F[resources::frame::halfWidth];
  t.halfHeight = F[resources::frame::halfHeight];
  t.frame = f;
  t.nextFrame = F[resources::frame::next];
  t.frameTimer = 0;
  // A flip other than 0 or 1 keeps the previous left and right edges; the width below is still
  // derived from whatever they hold.
  if (t.flip == 0) {
    t.boxLeft = F[resources::frame::boxLeft];
    t.boxRight = F[resources::frame::boxRight];
  } else if (t.flip == 1) {
    t.boxLeft = F[resources::frame::mirroredLeft];
    t.boxRight = F[resources::frame::mirroredRight];
  }
  t.boxTop = F[resources::frame::boxTop];
  t.boxBottom = F[resources::frame::boxBottom];
  t.boxWidth = t.boxRight - t.boxLeft;
  t.boxHeight = t.boxBottom - t.boxTop;
}

// Frame command 3: whether the thing moves on to frame `param` instead.
bool takesBranch(int f, int param) {
  // Once armed, an even random value takes the branch. The value is drawn before param is compared
  // with f, so a frame that names itself still makes its draw.
  if (branchArmed) {
    int r = shell::nextRandomValue(shell::kFirstCursor);
    return r % 2 == 0 && param != f;
  }
  // Before arming, the branch is taken without touching the flag; the first refusal, by parity 1
  // or by a frame naming itself, arms it.
  if (shell::clock.tickParity == 1 || param == f) {
    branchArmed = 1;
    return false;
  }
  return true;
}

// Moves the first two rings to the frame's offsets, never through an empty entry.
void moveRings(Thing& t, const int32_t* F) {
  const int pairs[2] = {F[resources::frame::ring1], F[resources::frame::ring2]};
  for (int i = 0; i < 2; ++i) {
    int ring = t.circles[i];
    if (ring < 0) continue;
    setRingOffset(ring, resources::lowHalf(pairs[i]), resources::highHalf(pairs[i]));
  }
}

// Runs the frame's command; true with the frame in `branchTo` when the thing moves on.
bool runCommand(int slot, int f, int& branchTo) {
  Thing& t = things[slot];
  const int32_t* F = resources::tables.frames[f];
  const FrameCommand command = frameCommandOf(resources::lowHalf(F[resources::frame::commandAndParam]));
  int param = resources::highHalf(F[resources::frame::commandAndParam]);
  switch (command) {
    case FrameCommand::setHp:
      t.hp = static_cast<float>(param);
      break;
    case FrameCommand::lengthenIfTimed:
      // An endless frame stays endless; otherwise half the parameter is added, truncated, so 5
      // adds 2.
      if (param != 0 && t.frameDuration != kForever) t.frameDuration += param / 2;
      break;
    case FrameCommand::branch:
      if (!takesBranch(f, param)) break;
      branchTo = param;
      return true;
    case FrameCommand::setLife:
      t.lifeTimer = param;
      break;
    case FrameCommand::lengthen:
      t.frameDuration += param / 2;
      break;
    case FrameCommand::moveRings:
      moveRings(t, F);
      break;
    case FrameCommand::kill:
      // killThing ignores a thing that is already dying, so a death animation that ends in this
      // command has to free its slot through removeThing.
      if (t.state == ThingState::dying) {
        removeThing(slot);
      } else {
        killThing(slot);
      }
      break;
    case FrameCommand::none:
    case FrameCommand::unlisted:
      break;
  }
  return false;
}

}  // namespace

FrameCommand frameCommandOf(int32_t lowHalf) {
  const FrameCommand command = static_cast<FrameCommand>(lowHalf);
  switch (command) {
    case FrameCommand::none:
    case FrameCommand::setHp:
    case FrameCommand::lengthenIfTimed:
    case FrameCommand::branch:
    case FrameCommand::setLife:
    case FrameCommand::lengthen:
    case FrameCommand::moveRings:
    case FrameCommand::kill:
      return command;
    case FrameCommand::unlisted:
      break;
  }
  return FrameCommand::unlisted;
}

void setFrame(int slot, int f) {
  if (!validSlot(slot)) return;
  // One call visits at most 65 frames: the first and 64 branches. The thing stays on the last one
  // taken.
  for (int branches = 0; branches <= kMaxFrameBranches; ++branches) {
    // -5 selects 1005. Branch targets pass through here too, so they may also be negative.
    if (f < 0) f = kNegativeFrameBase - f;
    // An index past the table is no frame at all.
    if (f >= resources::kMaxFrames) return;
    Thing& t = things[slot];
    takeFrame(t, f);
    int event = resources::tables.frames[f][resources::frame::event];
    if (event == kStopMovementEvent) {
      t.moveDelay = kForever;
    } else if (event != 0) {
      setMovePattern(slot, event);
    }
    int branchTo = 0;
    if (!runCommand(slot, f, branchTo)) return;
    f = branchTo;
  }
}

}  // namespace things
