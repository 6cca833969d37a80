#!/usr/bin/env python3
"""How well enemy bullets stand out: the luminance contrast of every enemy bullet drawn against what lies
around it, from frames of every stage.

Each stage is played alone by the weave demo (kivreplay --invulnerable). Frames are taken where
stage_frames.py takes them (the start, the middle, the boss) and in the busiest second (the probe tick with
the most enemy bullets on the field), each rounded to the FRAME_EVERY ticks at which one run saves its
frames; for each, the end state at that tick says where every thing is. An enemy bullet is a thing whose
type hurts the ship (collision kind 1) and carries the bullet flag. Its pixels are those of the frame
around its centre that hold one of its sprite's colours; the background is the ring of pixels just
outside the bullet and its glow, leaving out every thing's picture (the stage's ground). The bullet's contrast is the better of its
brightest and its darkest pixel against the background's median (the contrast ratio, 1 .. 21): a dark
outline reads on a bright ground, a bright core on a dark one. A stage's figure is the tenth percentile
over all its bullets (the hard-to-see tenth decides it).
"""
import argparse
import json
import math
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import kivruns
import pack_files
from weave_demo import weave

START_TICK = 300  # as stage_frames.py
BOSS_LEAD = 1200
PROBE_EVERY = 600  # probes for the busiest second
FRAME_EVERY = 50  # the frames are taken at the picks rounded to this
PERCENTILE = 0.10
COLLISION_HURTS_SHIP = 1
TDEF_COLLISION, TDEF_BULLET = 2, 29
HUD_BOTTOM = 24  # the HUD band over the top of the field
FIELD_WIDTH, FIELD_HEIGHT = 280, 300
GLOW_RADIUS_FACTOR = 2.0 / 7.0  # the engine's bullet glow: (w + h) x 2 / 7
RING_WIDTH = 3
STATE_DYING = 1
EYE_DEPTH, CENTRE_X, CENTRE_Y = 256.0, 140.0, 150.0
SHIP_SIZE = (24, 32)
MIN_GROUND = 12  # ring pixels of open ground a bullet needs to be measured


def enemy_bullet_types(stage_dir):
    tdef = pack_files.records(os.path.join(stage_dir, "data", "tdef.def"))
    return {t for t, r in enumerate(tdef) if len(r) > TDEF_BULLET and r[TDEF_COLLISION] == COLLISION_HURTS_SHIP
            and r[TDEF_BULLET] != 0}


class Stage:
    def __init__(self, stage_dir, index):
        self.index = index
        self.folder = kivruns.folder(index)
        self.bullet_types = enemy_bullet_types(stage_dir)
        self.slots = pack_files.sprite_rows(stage_dir, self.folder)
        self.stage_dir = stage_dir
        self.sprites = {}

    def sprite(self, slot):
        """(width, height, set of colour indexes) of a sprite slot, or None."""
        if slot not in self.sprites:
            found = None
            if 0 <= slot < len(self.slots):
                picture = pack_files.read_png(os.path.join(self.stage_dir, self.slots[slot][2]))
                colours = {v for row in picture.rows for v in row if v}
                found = (picture.width, picture.height, colours)
            self.sprites[slot] = found
        return self.sprites[slot]


def bullets_of(stage, state):
    return [t for t in state["things"] if t["type"] in stage.bullet_types and t["state"] != STATE_DYING
            and t["z"] == 0]


def project(x, y, z, view_offset):
    """The engine's projection of a field point at depth z onto the frame, and the scale there."""
    scale = EYE_DEPTH / (EYE_DEPTH - z) if z < EYE_DEPTH else 0.0
    return ((x - view_offset - CENTRE_X) * scale + CENTRE_X, (y - CENTRE_Y) * scale + CENTRE_Y, scale)


def things_mask(stage, state):
    """The frame's pixels covered by a thing's picture (the ship's included): not the stage's ground."""
    mask = bytearray(FIELD_WIDTH * FIELD_HEIGHT)
    offset = state["ship"]["view_offset"]
    boxes = [(state["ship"]["x"] - offset, state["ship"]["y"], SHIP_SIZE[0], SHIP_SIZE[1])]
    for t in state["things"]:
        sprite = stage.sprite(t["sprite"])
        if sprite:
            x, y, scale = project(t["x"] + t["drawOffsetX"], t["y"] + t["drawOffsetY"], t["z"], offset)
            boxes.append((x, y, sprite[0] * scale, sprite[1] * scale))
    for x, y, w, h in boxes:
        for row in range(max(0, int(y)), min(FIELD_HEIGHT, int(y + h) + 1)):
            start, end = max(0, int(x)), min(FIELD_WIDTH, int(x + w) + 1)
            if start < end:
                mask[row * FIELD_WIDTH + start:row * FIELD_WIDTH + end] = b"\1" * (end - start)
    return mask


def measure_bullet(stage, frame, mask, thing, view_offset):
    """The contrast ratio of one bullet against the ground round it, or None when it is not wholly in view or
    lies over other things."""
    sprite = stage.sprite(thing["sprite"])
    if not sprite:
        return None
    w, h, colours = sprite
    cx = thing["x"] + thing["drawOffsetX"] + w / 2 - view_offset
    cy = thing["y"] + thing["drawOffsetY"] + h / 2
    inner = math.hypot(w, h) / 2 + 1
    outer = max(inner, (w + h) * GLOW_RADIUS_FACTOR + 1) + 1 + RING_WIDTH
    if cx - outer < 0 or cx + outer >= FIELD_WIDTH or cy - outer < HUD_BOTTOM or cy + outer >= FIELD_HEIGHT:
        return None
    lum = [pack_files.luminance(c) for c in frame.palette]
    own, ground = [], []
    for y in range(int(cy - outer), int(cy + outer) + 1):
        row = frame.rows[y]
        for x in range(int(cx - outer), int(cx + outer) + 1):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            v = row[x]
            if d <= inner and v in colours:
                own.append(lum[v])
            elif outer - RING_WIDTH <= d <= outer and not mask[y * FIELD_WIDTH + x]:
                ground.append(lum[v])
    if not own or len(ground) < MIN_GROUND:
        return None
    ground.sort()
    background = ground[len(ground) // 2]
    return max(pack_files.contrast(max(own), background), pack_files.contrast(min(own), background))


def replay_at(args, demo, tick, frames_dir=None):
    """The state at the tick (and its frame when frames_dir is given)."""
    with tempfile.TemporaryDirectory(prefix="kivcontrast-") as work:
        state_path = os.path.join(work, "state.json")
        options = ["--invulnerable", "--max-ticks", str(tick), "--state", state_path]
        if frames_dir:
            options += ["--frames", frames_dir, "--every", str(tick)]
        run = kivruns.replay(args.replay, args.build, demo, tuple(options))
        if run.problems() or not os.path.exists(state_path):
            raise RuntimeError("tick %d: %s" % (tick, run.report()))
        with open(state_path) as f:
            return json.load(f)


def frames_until(args, demo, last, frames_dir):
    """One run to tick last saving a frame every FRAME_EVERY ticks; returns tick -> the frame's path."""
    options = ("--invulnerable", "--max-ticks", str(last), "--frames", frames_dir, "--every", str(FRAME_EVERY))
    run = kivruns.replay(args.replay, args.build, demo, options)
    if run.problems():
        raise RuntimeError("frames to tick %d: %s" % (last, run.report()))
    return lambda tick: os.path.join(frames_dir, "frame%08d.png" % tick)


def sample_ticks(args, stage, demo):
    run = kivruns.replay(args.replay, args.build, demo, ("--invulnerable",))
    if run.problems() or run.end.get("end") != "set-complete":
        raise RuntimeError("%s not cleared: %s" % (stage.folder, run.report()))
    ticks = run.end["ticks"]
    probes = range(PROBE_EVERY, ticks - BOSS_LEAD // 2, PROBE_EVERY)
    states = {t: replay_at(args, demo, t) for t in probes}
    busiest = max(states, key=lambda t: (len(bullets_of(stage, states[t])), -t))
    picks = {"start": min(START_TICK, ticks), "middle": ticks // 2, "boss": max(1, ticks - BOSS_LEAD),
             "busiest": busiest}
    # One run draws every frame, so the frames are saved every FRAME_EVERY ticks and the picks rounded to them.
    picks = {label: max(FRAME_EVERY, int(round(t / FRAME_EVERY)) * FRAME_EVERY) for label, t in picks.items()}
    return picks, {label: states.get(t) or replay_at(args, demo, t) for label, t in picks.items()}


def measure_stage(args, index):
    stage = Stage(os.path.join(args.build, "content-stage"), index)
    demo = weave(2 * 4 * 60 * 60, position=index, score_attack=1)
    picks, states = sample_ticks(args, stage, demo)
    values = []
    with tempfile.TemporaryDirectory(prefix="kivcontrast-frames-") as frames_dir:
        saved = frames_until(args, demo, max(picks.values()), frames_dir)
        frames = {label: pack_files.read_png(saved(tick)) for label, tick in picks.items()}
        if args.keep:
            os.makedirs(os.path.join(args.keep, stage.folder), exist_ok=True)
            for label, tick in picks.items():
                shutil.copy(saved(tick), os.path.join(args.keep, stage.folder, "%s-%05d.png" % (label, tick)))
    for label, state in states.items():
        frame = frames[label]
        offset = state["ship"]["view_offset"]
        mask = things_mask(stage, state)
        for thing in bullets_of(stage, state):
            v = measure_bullet(stage, frame, mask, thing, offset)
            if v is not None:
                values.append(v)
    values.sort()
    if not values:
        return {"stage": stage.folder, "bullets": 0, "figure": None, "median": None, "ticks": picks}
    return {"stage": stage.folder, "bullets": len(values), "figure": round(values[int(PERCENTILE * len(values))], 2),
            "median": round(values[len(values) // 2], 2), "ticks": picks}


def measure_all(args, levels):
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        return list(pool.map(lambda i: measure_stage(args, i), levels))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--replay", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", help="a folder to keep the measured frames in")
    parser.add_argument("letters", nargs="*", help="stages to measure (default: every stage of the pack)")
    args = parser.parse_args()
    levels = [kivruns.index_of(x) for x in args.letters] or sorted(kivruns.pack_levels(args.build))
    for result in measure_all(args, levels):
        print(json.dumps(result))
    return 0


if __name__ == "__main__":
    sys.exit(main())
