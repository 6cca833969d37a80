"""The pack's cross-reference check, run by the content build: everything a table or a level names must exist.

Each table cell that names a row of another table (a frame, thing type,
movement step, shot pattern, ring, explosion, link, shrapnel row), a sprite
identifier, a sample slot, a script record, a tile or a module is listed in
REFERENCES (or, for level scripts, by opcode) with the rule that turns the
cell into the number it names; codes that name nothing (0, 888 for "the
next row", 999 and the like) turn into None. A spawn names a thing type
that must start on frames whose sprites the level can show: the frame chain
from the type's default frame is followed, and every sprite on it must be in
the global catalogue or the level's own. Every problem is gathered, then the
build stops with all of them listed.
"""
import os

from kivcontent import selection, sprites
from kivcontent.audio import effects, tunes
from kivcontent.levels import formats
from kivcontent.levels.script import COLUMNS as SCRIPT_COLUMNS
from kivcontent.levels.script import NEXT_RECORD, OP, SPAWN
from kivcontent.tables import (circles, explosions, frames, links, moves, player, shots, shrapnel, thing_actions,
                               thing_types)
from kivcontent.tables.common import FRAME_FIELDS, NEXT_ROW

GLOBAL_TAG = effects.GLOBAL_TAG
MAX_SAMPLE = 127
FRAME_CHAIN_LIMIT = 64
CLONE_FRAMES = {960: 572, 963: 7, 964: 7, 965: 7, 966: 7}  # clone modifiers that put their clone on a frame
TEMPLATE_ROW = 0  # copied into shot rows 638 and 639: it must stay empty
FIXED_ROWS_MODULE = "kivcontent.tables.fixed_rows"
# Picture sizes the engine recolours by course position, which names different stages in different runs: the
# pack keeps clear of them (sprites of 210x190 lose light-grey edge pixels at position 1, of 368x198 turn
# index 217 into 40 at position 6; tiles of 160x160 turn dark red at position 5).
COURSE_POSITION_SPRITE_SIZES = {(210, 190): 1, (368, 198): 6}
COURSE_POSITION_TILE_SIZE = (160, 160)
HIGHEST = {"frame": 1023, "type": 511, "move": 511, "shot": 1023, "circle": 127, "explosion": 255, "link": 511,
           "shrapnel": 127, "sample": MAX_SAMPLE, "script": 255}


class ContentCheckError(Exception):
    def __init__(self, problems):
        super().__init__("%d named things do not exist:\n  %s" % (len(problems), "\n  ".join(problems)))
        self.problems = problems


# Rules: a cell value (and its row number) -> the number it names, or None.
def positive(v, _row):
    return v if v > 0 else None


def magnitude(v, _row):
    return abs(v) if v else None


def negated(v, _row):
    return -v if v < 0 else None


def next_row(v, row):
    return row + 1 if v == NEXT_ROW else (v if v > 0 and v != row else None)


def above_four(v, _row):
    return v if v > 4 else None


def above_two(v, _row):
    return v if v > 2 else None


def not_999(v, _row):
    return v if v > 0 and v != 999 else None


def sample_cell(v, _row):
    return v if 1 <= v <= MAX_SAMPLE else None


def shot_pattern_frame(v, _row):
    return -v if v < 0 else None


# (table module, table, [(column, kind, rule)]); "type" means a thing type that starts on frames.
REFERENCES = [
    (thing_types, thing_types.TABLE, [("referenceFrame", "frame", positive), ("stageLinkRow", "link", positive),
                                      ("linkRow", "link", positive), ("circleRow", "circle", positive)]),
    (thing_actions, thing_actions.TABLE, [
        ("defaultFrame", "frame", positive), ("deathExplosion", "explosion", positive),
        ("stageTwoMove", "move", above_four), ("firstDeathExplosion", "explosion", positive),
        ("removalExplosion", "explosion", positive), ("deathFrame", "frame", positive),
        ("deathShrapnel", "shrapnel", positive), ("deathSound", "sample", magnitude),
        ("terrainExplosion", "explosion", above_two), ("firingFrame", "frame", positive),
        ("hitFrame", "frame", positive), ("hitSound", "sample", positive), ("hitMove", "move", positive),
        ("dyingMove", "move", positive), ("deathCircle", "circle", positive)]),
    (shots, shots.TABLE, [
        ("bulletType", "type", positive), ("nextRow", "shot", next_row), ("ring", "circle", magnitude),
        ("bulletFrame", "frame", shot_pattern_frame), ("reloadOrSound", "sample", negated),
        ("movement", "move", magnitude), ("queuedPattern", "shot", positive), ("muzzleTurning", "shot", negated),
        ("sideEffect", "shrapnel", positive), ("sideEffect", "link", negated),
        ("soundOrModifier", "sample", sample_cell)]),
    (moves, moves.TABLE, [
        ("linkRow", "link", positive), ("next", "move", next_row), ("circleRow", "circle", positive),
        ("shrapnelRow", "shrapnel", positive), ("explosionRow", "explosion", positive), ("fire", "shot", magnitude),
        ("mode", "sample", sample_cell)]),
    (circles, circles.TABLE, [("nextRow", "circle", next_row)]),
    (explosions, explosions.TABLE, [
        ("next", "explosion", positive), ("shrapnelRow", "shrapnel", positive),
        ("alternative", "explosion", positive), ("frame", "frame", positive), ("moveOrMirror", "move", positive),
        ("circleOrShake", "circle", positive), ("hpOrSound", "sample", negated)]),
    (links, links.TABLE, [("frame", "frame", positive), ("moveRow", "move", positive),
                          ("basePattern", "shot", positive), ("next", "link", next_row)]),
    (shrapnel, shrapnel.TABLE, [("next", "shrapnel", next_row)]),
]

# Tables by the kind of number that indexes them.
TABLES = {"type": thing_types.TABLE, "move": moves.TABLE, "shot": shots.TABLE, "circle": circles.TABLE,
          "explosion": explosions.TABLE, "link": links.TABLE, "shrapnel": shrapnel.TABLE}


class Checker:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.problems = []
        self.samples = {slot: tag for slot, _, tag, _, _, _ in effects.SLOTS}
        self.modules = {"mod/" + tunes.module_name(t) for t in tunes.all_tunes()}
        self.global_sprites = {s.identifier for s in sprites.global_rows()}
        self.level_sprites = {folder: {s.identifier for s in rows}
                              for folder, (rows, _) in sprites.level_catalogues().items()}

    def fail(self, where, text):
        self.problems.append("%s: %s" % (where, text))

    def exists(self, kind, number, where, level=None):
        """Whether the row (or slot, identifier, record) exists; records a problem when it does not."""
        if kind in HIGHEST and not 1 <= number <= HIGHEST[kind]:
            self.fail(where, "%s %d is outside 1..%d" % (kind, number, HIGHEST[kind]))
            return False
        if kind == "frame":
            ok = number in frames.TABLE.rows
        elif kind == "sample":
            ok = self.samples.get(number) in (GLOBAL_TAG, level.tag if level else GLOBAL_TAG)
        elif kind == "sprite":
            ok = number in self.global_sprites or any(number in ids for ids in self.level_sprites.values())
        elif kind == "script":
            ok = level is not None and level.defined(number)
        elif kind == "module":
            ok = number in self.modules
        else:
            ok = number in TABLES[kind].records
        if not ok:
            missing = "does not exist"
            if kind == "sample":
                missing = ("is not a slot that %s loads" % level.folder if level else
                           "is not a slot loaded at start-up (tag %s)" % GLOBAL_TAG)
            self.fail(where, "names %s %s, which %s" % (kind, number, missing))
        if ok and kind == "type":
            ok = self.starts_on_frames(number, where, level)
        return ok

    def starts_on_frames(self, thing_type, where, level=None):
        default = thing_actions.TABLE.records.get(thing_type, ("", [0] * 32))[1][0]
        if default == 0:
            self.fail(where, "thing type %d has no default frame" % thing_type)
            return False
        return self.frame_chain(default, where, level)

    def frame_chain(self, frame, where, level=None):
        """The frames a thing goes through from `frame`: each exists and shows a sprite the level can load."""
        seen = set()
        while frame and frame not in seen and len(seen) < FRAME_CHAIN_LIMIT:
            seen.add(frame)
            if frame not in frames.TABLE.rows:
                self.fail(where, "its frames lead to frame %d, which does not exist" % frame)
                return False
            values = dict(zip(FRAME_FIELDS, frames.TABLE.rows[frame][1]))
            allowed = self.global_sprites | (self.level_sprites.get(level.folder, set()) if level else
                                             set().union(*self.level_sprites.values()))
            if values["sprite"] not in allowed:
                self.fail(where, "frame %d shows sprite %d, which %s cannot load" %
                          (frame, values["sprite"], level.folder if level else "no catalogue"))
                return False
            nxt = values["next"]
            frame = frame + 1 if nxt == NEXT_ROW else nxt
        return True

    # --- the definition tables ---

    def tables(self):
        for module, table, cells in REFERENCES:
            for number, (comment, values) in sorted(table.records.items()):
                where = "%s row %d (%s)" % (table.path, number, comment)
                for column, kind, rule in cells:
                    target = rule(values[table.column_of(column)], number)
                    if target is not None:
                        self.exists(kind, target, where)
        for number, (comment, _) in sorted(thing_types.TABLE.records.items()):
            self.starts_on_frames(number, "%s row %d (%s)" % (thing_types.PATH, number, comment))
        self.frame_rows()
        self.table_rules()
        self.course_position_sizes()
        fixed = selection.optional_module(FIXED_ROWS_MODULE, "fixed")
        if fixed is not None:
            self.named_rows(fixed)

    def frame_rows(self):
        for number, (comment, values) in sorted(frames.TABLE.rows.items()):
            where = "%s row %d (%s)" % (frames.PATH, number, comment)
            v = dict(zip(FRAME_FIELDS, values))
            self.exists("sprite", v["sprite"], where)
            target = next_row(v["next"], number)
            if target is not None:
                self.exists("frame", target, where)
            if v["event"] not in (0, 999):
                self.exists("move", v["event"], where)
            if v["command"] == 3:
                self.exists("frame", v["param"], where)

    def table_rules(self):
        for number, (comment, values) in shots.TABLE.records.items():
            modifier = values[shots.TABLE.column_of("soundOrModifier")]
            if modifier in CLONE_FRAMES:
                self.exists("frame", CLONE_FRAMES[modifier], "%s row %d (%s)" % (shots.PATH, number, comment))
        for number, (comment, values) in explosions.TABLE.records.items():
            if values[explosions.TABLE.column_of("pieces")] >= 0:
                self.exists("type", values[explosions.TABLE.column_of("type")],
                            "%s row %d (%s)" % (explosions.PATH, number, comment))
        for number, (comment, values) in links.TABLE.records.items():
            if values[links.TABLE.column_of("links")] >= 0:
                self.exists("type", values[links.TABLE.column_of("type")],
                            "%s row %d (%s)" % (links.PATH, number, comment))
        for number, (comment, values) in shrapnel.TABLE.records.items():
            for column in ("xRange", "yRange", "zRange"):
                if values[shrapnel.TABLE.column_of(column)] <= 0:
                    self.fail("%s row %d (%s)" % (shrapnel.PATH, number, comment), "%s must be positive" % column)
        self.player()

    def course_position_sizes(self):
        for identifier, size in sorted(sprites.sizes().items()):
            if size in COURSE_POSITION_SPRITE_SIZES:
                self.fail("sprite %d" % identifier, "is %dx%d, which the engine recolours at course position %d" %
                          (size + (COURSE_POSITION_SPRITE_SIZES[size],)))

    def named_rows(self, fixed):
        """The rows the engine names hold what its rules act on (fixed_rows.py lists the numbers)."""
        where = "engine-named rows"
        for number in fixed.CHAIN_TYPES:
            if self.exists("type", number, "%s: Chain emitter type" % where):
                values = thing_types.TABLE.records[number][1]
                if values[thing_types.TABLE.column_of("collisionKind")] != thing_types.TOUCHES_SHIP or \
                        not values[thing_types.TABLE.column_of("bullet")]:
                    self.fail("%s row %d" % (thing_types.PATH, number), "a Chain emitter type must be a bullet "
                              "that hurts the ship (collision kind 1, bullet flag set)")
        for number in fixed.NAMED_TYPES:
            self.exists("type", number, "%s: thing type" % where)
        for number in fixed.NAMED_FRAMES:
            self.exists("frame", number, "%s: frame" % where)
        if any(shots.TABLE.records.get(TEMPLATE_ROW, ("", [1]))[1]):
            self.fail("%s row %d" % (shots.PATH, TEMPLATE_ROW), "the template of rows 638 and 639 must be all zeros")
        for number in fixed.TEMPLATE_ROWS + (fixed.HANDOVER_ROW,):
            if self.exists("shot", number, "%s: shot row" % where) and not shots.TABLE.cell(number, "bulletType"):
                self.fail("%s row %d" % (shots.PATH, number), "a template or hand-over row must fire bullets")
        for number in fixed.RING_ROWS:
            if not self.exists("explosion", number, "%s: ring burst" % where):
                continue
            values = dict(zip(explosions.COLUMNS, explosions.TABLE.records[number][1]))
            if values["pieces"] <= 0 or not any(values[name] for name in ("vx", "vy", "vz")):
                self.fail("%s row %d" % (explosions.PATH, number), "a ring burst needs pieces - 1 above 0 (the "
                          "engine divides by it) and a speed")
        self.exists("explosion", fixed.TYPE_55_BLAST, "%s: the blast of type 55" % where)

    def player(self):
        table = player.PARAMETERS
        p = player.P
        where = player.DEF_PATH
        shot_row = table.records[p["shotTypesRow"]][1]
        for column in (p["centreShotType"], p["sideShotType"], p["homingShotType"], p["reflectedType"],
                       p["pickupType1"], p["pickupType2"]):
            self.exists("type", shot_row[column], "%s record 1 c%d" % (where, column))
        for column, kind in ((9, "move"), (10, "shrapnel"), (11, "shrapnel"), (p["pickupTriggerMove"], "move"),
                             (19, "explosion"), (p["cashInFrame"], "frame")):
            if shot_row[column]:
                self.exists(kind, shot_row[column], "%s record 1 c%d" % (where, column))
        for column in range(2, 11):
            value = table.records[p["shipRow"]][1][column]
            if value:
                self.exists("sample", value, "%s record 0 c%d" % (where, column))
        for record in range(4, 10):
            values = table.records[record][1]
            for column in (0, 1):
                if values[column]:
                    self.exists("type", values[column], "%s record %d c%d" % (where, record, column))
            self.exists("sample", values[7], "%s record %d c7" % (where, record))

    # --- the levels ---

    def level(self, level):
        self.level_files(level)
        self.script(level)
        self.maps(level)

    def level_files(self, level):
        folder = level.folder
        paths = ["level/%s/%s%s" % (folder, folder, name) for name in ("desc.dat", "spr.dat", "tile.dat", "scr.dat")]
        paths += [level.sidebar] + [level.map_path(k) for k in level.layers]
        paths += [level.tileset.image_path(n) for n in range(len(level.tileset.images))]
        for path in paths:
            if not os.path.isfile(os.path.join(self.out_dir, *path.split("/"))):
                self.fail(folder, "%s was not written" % path)
        for role, module in level.music.items():
            self.exists("module", module, "%s %s music" % (folder, role))

    def script(self, level):
        script = level.script
        ends = False
        for number, (comment, opcode, operands, next_record) in sorted(script.records.items()):
            where = "%s record %d (%s)" % (script.path, number, comment)
            cells = [0] * 32
            for name, value in operands.items():
                cells[SCRIPT_COLUMNS.index(name)] = script.number(value)
            if next_record == NEXT_RECORD:
                self.exists("script", number + 1, where, level)
            ends = ends or opcode in (OP["levelEnd"], OP["finalBossDefeated"])
            self.opcode(level, where, opcode, cells)
        if not ends:
            self.fail(script.path, "the level never ends (no opcode 20 or 250)")

    def opcode(self, level, where, opcode, c):
        def ref(kind, column, rule=positive):
            target = rule(c[column], 0)
            if target is not None:
                self.exists(kind, target, where, level)

        if opcode == OP["spawn"]:
            if not 1 <= c[SPAWN["type"]] <= 255:
                self.fail(where, "spawns type %d; the script spawns types 1..255" % c[SPAWN["type"]])
            else:
                self.exists("type", c[SPAWN["type"]], where, level)
            for name, kind in (("deathScript", "script"), ("linkRow", "link"), ("moveRow", "move"),
                               ("basePattern", "shot"), ("triggerMove", "move"), ("frame", "frame")):
                ref(kind, SPAWN[name])
        elif opcode in (OP["repeatScript"],):
            ref("script", 3)
        elif opcode in (OP["call"], OP["groupSpawn"]):
            ref("script", 1)
        elif opcode == OP["callMany"]:
            for column in range(1, 28):
                ref("script", column)
        elif opcode in (OP["delayedCall"], OP["callWhenGroupGone"]):
            ref("script", 2)
        elif opcode == OP["shrapnelBurst"]:
            ref("shrapnel", 4)
        elif opcode == OP["sound"]:
            self.exists("sample", c[1], where, level)
        elif opcode in (OP["typePattern"], OP["groupPattern"]):
            ref("shot", 1)
        elif opcode == OP["groupFire"]:
            ref("shot", 2)
        elif opcode == OP["explosionChain"]:
            ref("explosion", 1)
        elif opcode == OP["levelMusic"]:
            self.exists("module", "mod/level%s%s.xm" % (chr(ord("A") + c[1]), chr(ord("0") + c[2])), where)
        elif opcode in (OP["bossMusic"], OP["bossDefeated"]):
            self.exists("module", "mod/boss0%d.xm" % c[1], where)
        elif opcode in (OP["seekForward"], OP["seekBackward"]):
            if c[2] not in level.layers or all(byte != c[1] for _, byte in level.layers[c[2]]):
                self.fail(where, "seeks a row with script byte %d that layer %d does not hold" % (c[1], c[2]))
        layer_column = {OP["layerScrollRate"]: 2, OP["layerDrift"]: 2, OP["layerDepth"]: 2, OP["layerEffect"]: 1,
                        OP["layerVisibleRows"]: 2, OP["layerRowForward"]: 2, OP["layerRowBack"]: 2,
                        OP["layerDepthShift"]: 2, OP["layerRowFraction"]: 2}
        if opcode in layer_column and c[layer_column[opcode]] not in level.layers:
            self.fail(where, "names layer %d, which the level has no map for" % c[layer_column[opcode]])

    def maps(self, level):
        tileset = level.tileset
        count = len(tileset.images)
        for number, image in enumerate(tileset.images):
            if (image.width, image.height) == COURSE_POSITION_TILE_SIZE:
                self.fail(level.folder, "tile %d is 160x160, which the engine turns dark red at course position 5" %
                          number)
        for layer, layer_rows in level.layers.items():
            where = level.map_path(layer)
            visible = level.headers[layer].visible_rows
            for number, (tiles, byte) in enumerate(layer_rows):
                for tile in tiles:
                    if tile >= count and tile not in (formats.SOLID_INVISIBLE_TILE, formats.EMPTY_TILE):
                        self.fail(where, "row %d shows tile %d; the catalogue has %d tiles" % (number, tile, count))
                if byte and not level.defined(byte):
                    self.fail(where, "row %d runs script record %d, which is not defined" % (number, byte))
                if byte and number >= len(layer_rows) - visible:
                    self.fail(where, "row %d's script can never run (the last %d rows never come in)" %
                              (number, visible))
                if byte and 0 < number < visible and level.script.records.get(byte, ("", 0))[1] != 0:
                    self.fail(where, "row %d's script can never run (rows 1..%d are in view from the start)" %
                              (number, visible - 1))
        for tile, (next_tile, _) in tileset.animation.items():
            if not 0 < next_tile < count:
                self.fail(level.folder, "tile %d animates to tile %d, which does not exist" % (tile, next_tile))


def run(out_dir, levels):
    checker = Checker(out_dir)
    checker.tables()
    for level in levels:
        checker.level(level)
    if checker.problems:
        raise ContentCheckError(checker.problems)
