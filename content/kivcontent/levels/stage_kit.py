"""The stage kit: what every level module builds the same way, so a level module holds only its own stage.

It owns the Level interface every stage offers the build and the pack's
check (Stage: folder, title, music, sidebar, script, tileset, headers,
layers, written as level/X/...), the looping layers (a pattern of rows that
seeks back to a marker row, so a layer never runs out), the drawn plans
read from content/art, and the script steps every stage's bosses share: a
boss's entrance that halts the main layer while the far layers keep their
own scroll rates, its release, and the clearing of the field before it.
"""
import sys

from kivcontent.levels import formats
from kivcontent.levels.script import Ref, spawn, step
from kivcontent.levels.tileset import TILE_SIZE, Tileset
from kivcontent.tables import headers, sound_slots
from kivcontent.tables.common import TableError

MARKER_ROW = 2  # in view from the start, so its script never runs
LOOP_SPARE_ROWS = 3  # rows after the loop row's screen, so the layer's end is never in view
SIREN_PAN = 128
WARNING_SHAKE = (4, 1)  # strength, ticks of the screen shake that announces a boss
DEFEAT_SHAKE = (6, 1)
PHASE_SHAKE = (5, 1)
PARTS_WATCH_TICKS = 30
# ticks: just after the boss tune a mid-boss's defeat queues
SECOND_TUNE_DELAY = headers.constants("levels/script_record.h", "queuedDelay")["bossMusic"] + 1
SECOND_TUNE_LABEL = "second_tune"
PLAN_LABEL = "@"  # in a plan file: the cells, then "@" and the label of the row's script
FOLDER_PREFIX = "level"  # levelA's tiles are a_tile<n>.png
STAGE_CONSTANTS = ("FOLDER", "INDEX", "TITLE", "SIDEBAR", "MUSIC", "HEADERS", "LOOP_PATTERNS", "LOOP_LABELS")
# Tiles are toned down by this factor unless the stage names its own TILE_DIM (readability.py).
DEFAULT_TILE_DIM = 0.6
# North, east, south, west as (row, column) steps: north is the next row, which lies above.
NEIGHBOUR_STEPS = ((1, 0), (0, 1), (-1, 0), (0, -1))


def neighbours(row, col):
    """The cells north, east, south and west of (row, col)."""
    return [(row + dr, col + dc) for dr, dc in NEIGHBOUR_STEPS]


# --- the looping layers and the drawn plans ------------------------------------------------------

def loop_rows(pattern, repeats, marker, loop):
    """Rows that repeat the pattern, with the marker at MARKER_ROW and the loop row repeats patterns later.

    When the loop row comes in at the top the layer seeks back to the marker; the rows then in view repeat
    the ones that were, so the jump cannot be seen, and the layer never reaches its end."""
    visible = formats.FIELD_HEIGHT // TILE_SIZE
    period = len(pattern)
    loop_row = MARKER_ROW + visible + repeats * period
    count = loop_row + visible + LOOP_SPARE_ROWS
    out = []
    for r in range(count):
        byte = marker if r == MARKER_ROW else loop if r == loop_row else 0
        out.append((pattern[r % period], byte))
    return out


def read_plan(path, legend, width, comment):
    """A plan file's rows, row 0 first, as (cells, label or None); the file lists the last row first."""
    plan = []
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            text = line.rstrip("\n")
            if not text.strip() or text.startswith(comment):
                continue
            cells, _, label = text.partition(PLAN_LABEL)
            cells = cells.rstrip()
            if len(cells) != width or any(c not in legend for c in cells):
                raise TableError("%s:%d: a plan row is %d cells of %s" % (path, number, width, "".join(legend)))
            plan.append((cells, label.strip() or None))
    plan.reverse()
    return plan


# --- the script steps the stages share -----------------------------------------------------------

def waves_of(group):
    """The spawn of a wave of the level: its things in the wave group, which the warnings clear."""
    def wave(thing_type, x, y, hp, move=0, **cells):
        return spawn(thing_type, x, y, hp=hp, moveRow=move, group=group, **cells)
    return wave


def scroll_speed(code, ease=1):
    """The main layer's speed code (tenths of a pixel a tick), eased to (1) or set at once (0)."""
    return step("scrollSpeed", c1=code, c2=ease)


def layer_rates(rates, layers):
    """Each layer's own scroll rate in tenths (0: back to the main layer's pace)."""
    return [step("layerScrollRate", c1=rates.get(layer, 0), c2=layer) for layer in layers]


def halt_for(thing_type, x, y, hp, death, group, move, rates, **cells):
    """A boss's entrance: spawn it, name it for the gauge, keep the far layers moving at their rates, hold the
    main layer still (opcode 2 for a boss run, where the halt does nothing)."""
    return [spawn(thing_type, x, y, hp=hp, deathScript=Ref(death), group=group, moveRow=move, **cells),
            step("bossBar", c1=group)] + layer_rates(rates, sorted(rates)) + [
        step("scrollSpeed", c1=0, c2=0), step("bossHalt", c1=0, c2=0)]


def release(speed, layers):
    """Let the main layer scroll again (the halt's release, and opcode 2 for a boss run); the far layers
    back at the main layer's pace."""
    return [step("bossHalt", c1=speed, c2=1), step("scrollSpeed", c1=speed, c2=0)] + layer_rates({}, sorted(layers))


# Hunters in threes: the middle one at x, the others this far either side.
HUNTER_STEP = 55


def hunters_in_threes(thing_type, x, hp, move, pattern, reload, group, fire_delay=50):
    """Three lone hunters (tables/kit.py surfacing) side by side: in, hold and fire, and dive on."""
    return spawn(thing_type, x - HUNTER_STEP, -24, hp=hp, copies=2, stepX=HUNTER_STEP, moveRow=move,
                 basePattern=pattern, reloadDelay=reload, fireDelay=fire_delay, group=group)


def clear_the_field(group):
    """The stragglers of the waves blow up (killed by the script: their explosions and pickups), a siren, a
    shake."""
    return [step("groupKill", c1=group, c2=0), step("sound", c1=sound_slots.WARNING_SIREN, c2=SIREN_PAN),
            step("screenShake", c1=WARNING_SHAKE[0], c2=WARNING_SHAKE[1])]


def loop_records(s, labels):
    """The marker record and, for each looping layer (labels: layer -> label), the record that seeks it back
    to the marker."""
    marker = s.marker("loop_marker", "marks the row each looping layer seeks back to")
    for layer, label in sorted(labels.items()):
        s.sequence(label, "loop layer %d back to its marker row" % layer, [step("seekBackward", c1=marker, c2=layer)])


def timed_sequences(s, timed):
    """The sequences of (row, label, comment, steps) entries, in order; an entry without steps is the
    boss-run entry (record 250) at its row. Returns {row: label}, the script bytes of the main layer."""
    plan = {}
    for row, label, comment, steps in timed:
        if steps is None:
            s.reserve_boss_run_entry(label)
        else:
            s.sequence(label, comment, steps)
        plan[row] = label
    return plan


def defeat_then_second_tune(speed, layers, boss_tune):
    """A mid-boss's death script that brings the stage's second tune back: release, the banner (which queues
    the boss tune), then the labelled "second_tune" record just after the queued tune starts."""
    return release(speed, layers) + [step("bossDefeated", c1=boss_tune),
                                     step("delayedCall", c1=SECOND_TUNE_DELAY, c2=Ref(SECOND_TUNE_LABEL))]


def final_defeat(speed, layers):
    """The last boss's death script: release for the fly-out, the final boss defeated (opcode 250)."""
    return release(speed, layers) + [step("finalBossDefeated")]


def defeat_with_tune(speed, layers, index, tune):
    """A mid-boss's death script without the banner: release, the boss-defeated sound and a shake, and the
    stage's own tune number `tune` of level `index`."""
    return release(speed, layers) + [step("sound", c1=sound_slots.BOSS_DEFEATED, c2=SIREN_PAN),
                                     step("screenShake", c1=DEFEAT_SHAKE[0], c2=DEFEAT_SHAKE[1]),
                                     step("levelMusic", c1=index, c2=tune)]


def parts_watch(watch, parts_group, then):
    """A watch that runs itself every PARTS_WATCH_TICKS until the boss's parts group is gone, then `then`."""
    return [step("callWhenGroupGone", c1=parts_group, c2=Ref(then)),
            step("delayedCall", c1=PARTS_WATCH_TICKS, c2=Ref(watch))]


def phase_two(pattern, group):
    """A boss's second phase: its group fires the new pattern, and the screen shudders."""
    return [step("groupPattern", c1=pattern, c2=group), step("screenShake", c1=PHASE_SHAKE[0], c2=PHASE_SHAKE[1])]


def add_sequences(s, entries):
    """The sequences of (label, comment, steps) entries, in order."""
    for label, comment, steps in entries:
        s.sequence(label, comment, steps)


# --- the Level interface -------------------------------------------------------------------------

class Stage:
    """The files of one level, built once: its title, script, tiles and layer maps. The level module's own
    constants FOLDER, INDEX, TITLE, SIDEBAR, MUSIC and HEADERS (and LOOP_PATTERNS, LOOP_LABELS for its looping
    layers) are the stage's, and its make_script() the script; the subclass writes make_layers() (which may
    use self.tileset), and overrides make_script when the script comes with more."""

    def __init__(self):
        self.constants = vars(sys.modules[type(self).__module__])
        for name in STAGE_CONSTANTS:
            setattr(self, name, self.constants.get(name, {}))
        self.folder, self.index, self.title = self.FOLDER, self.INDEX, self.TITLE
        self.music, self.sidebar, self.headers = self.MUSIC, self.SIDEBAR, self.HEADERS
        self.script = self.make_script()
        self.tileset = Tileset(self.FOLDER, "%s_tile" % self.FOLDER[len(FOLDER_PREFIX):].lower(),
                               self.constants.get("TILE_DIM", DEFAULT_TILE_DIM))
        self.layers = self.make_layers()

    def make_script(self):
        return self.constants["make_script"]()

    @property
    def tag(self):
        """The sample tag of the level's own sample slots."""
        return chr(ord("0") + self.INDEX + 1)

    def defined(self, number):
        """A record the script means to have: a command, a marker or one with a fixed role."""
        return number in self.script.records

    def byte(self, label):
        """The script byte of a map row: the labelled record's number, 0 for none."""
        return self.script.number(Ref(label)) if label else 0

    def looping(self, layer, pattern, row_labels=None):
        """A looping layer from its pattern; row_labels(row, loop_row) may give a row a script to run."""
        period, repeats = self.LOOP_PATTERNS[layer]
        if len(pattern) != period:
            raise TableError("%s: layer %d's pattern has %d rows, not %d" % (self.FOLDER, layer, len(pattern), period))
        loop = self.byte(self.LOOP_LABELS[layer])
        out = loop_rows(pattern, repeats, self.byte("loop_marker"), loop)
        if row_labels:
            loop_row = next(r for r, (_, b) in enumerate(out) if b == loop)
            out = [(tiles, byte or self.byte(row_labels(r, loop_row))) for r, (tiles, byte) in enumerate(out)]
        return out

    def timeline(self, cells, events):
        """Rows of a drawn layer: cells[row] tiles, events {row: label} the script bytes."""
        visible = self.HEADERS[0].visible_rows
        for row in events:
            if row != 0 and not visible <= row < len(cells) - visible:
                raise TableError("%s: event row %d can never come in" % (self.FOLDER, row))
        return [(line, self.byte(events.get(r))) for r, line in enumerate(cells)]

    def map_path(self, layer):
        return "level/%s/%smap%d.dat" % (self.FOLDER, self.FOLDER, layer)

    def build(self, out_dir, write):
        write(out_dir, "level/%s/%sdesc.dat" % (self.FOLDER, self.FOLDER), formats.description(self.TITLE))
        write(out_dir, self.script.path, self.script.table().text())
        self.tileset.build(out_dir, write)
        for layer, layer_rows in self.layers.items():
            write(out_dir, self.map_path(layer), formats.map_bytes(self.headers[layer], layer_rows))
