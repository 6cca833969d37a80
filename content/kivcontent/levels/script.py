"""Level scripts (level/X/Xscr.dat): numbered records built by label, with the engine's opcode and column names.

A record is c0 the opcode, c1..c30 its operands and c31 the record that runs
next (888 = the one after it). Records are given labels; map rows and other
records name them by label (Ref), and numbers are handed out from 1 in the
order the records are made, skipping the numbers with fixed roles (249..255,
which the boss opcodes rewrite). A sequence of steps becomes consecutive
records chained through c31, so one label runs the whole sequence.
"""
from kivcontent.tables import headers
from kivcontent.tables.common import DefTable, TableError

HEADER = "levels/script_record.h"
OP = headers.constants(HEADER, "op")
SPAWN = headers.constants(HEADER, "scr.spawn")
SCR = headers.constants(HEADER, "scr")
RECORD = headers.constants(HEADER, "record")
CAPACITY = 256
NEXT_RECORD = SCR["nextRecord"]
COLUMNS = ["opcode"] + ["c%d" % n for n in range(1, 31)] + ["next"]
FIRST_RESERVED = 249  # 249..252 and 254 are rewritten by opcode 27, 250 is the boss-run entry, 255 the final cash-in
BOSS_RUN_ENTRY = RECORD["bossRushStart"]
# The records a boss run starts with on the levels that prepare their boss fight, and those it disables.
BOSS_RUN = headers.constants(HEADER, "record.bossRun")
BOSS_RUN_SKIPPED = headers.arrays(HEADER, "record.bossRun")
RESERVED = {249, 250, 251, 252, 253, 254, 255}

# The numbers the layer opcodes take, as the engine names them: layer effect kinds (opcode 21's c3), the
# effect path's blending (the effect value BLENDING_VALUE), the checkerboard's steps per colour index, and the
# tile translucency of opcode 40.
LAYERS_HEADER = "levels/layers.h"
EFFECT = headers.enumerators(LAYERS_HEADER, "levels.LayerEffectKind")
BLENDING = headers.enumerators(LAYERS_HEADER, "levels.EffectBlending")
BLENDING_VALUE = headers.constants(LAYERS_HEADER, "levels")["kBlendingValue"]
CHECKER_STEPS = headers.constants(LAYERS_HEADER, "levels")["kCheckerSteps"]
DISSOLVE_RANGE = headers.constants(LAYERS_HEADER, "levels")["kDissolveRange"]
TRANSLUCENCY = headers.enumerators("levels/script.h", "levels.TileTranslucency")


class Ref:
    """A record named by its label, resolved to its number when the script is written."""

    def __init__(self, label):
        self.label = label


def spawn(thing_type, x, y, **cells):
    """The operands of a spawn record (opcode 1) by the engine's spawn column names."""
    operands = {"c%d" % SPAWN["type"]: thing_type, "c%d" % SPAWN["x"]: x, "c%d" % SPAWN["y"]: y}
    for name, value in cells.items():
        if name not in SPAWN:
            raise TableError("a spawn record has no column %s" % name)
        operands["c%d" % SPAWN[name]] = value
    return (OP["spawn"], operands)


def step(opcode_name, **operands):
    """Any other record: the opcode by its engine name, operands as c1=..., c2=..."""
    return (OP[opcode_name], operands)


ENGINE_ROLES = ((249, "boss-defeated sound"), (251, "boss-defeated sound"), (252, "boss-defeated sound"),
                (255, "final cash-in and level end"))
MID_BOSS_MUSIC_RECORD = 254  # rewritten by opcode 27 to queue the boss music
BOSS_RUN_ENTRY_COMMENT = "boss-run entry: empty on purpose (a boss run starts at this record's row)"


class Script:
    """A level's records as they are made: sequences numbered in order, records the engine runs by number
    placed first, and the fixed roles. A sequence that does not fit the free numbers before a placed record
    starts after it; the numbers passed over stay empty, or hold an empty record commented gap_filler."""

    def __init__(self, folder, gap_filler=None):
        self.folder = folder
        self.gap_filler = gap_filler
        self.path = "level/%s/%sscr.dat" % (folder, folder)
        self.labels = {}
        self.records = {}  # number -> (comment, opcode, operands, next)
        self._next_free = 1

    def _allocate(self):
        while self._next_free in RESERVED or self._next_free in self.records:
            self._next_free += 1
        if self._next_free >= FIRST_RESERVED:
            raise TableError("%s has no free script records left" % self.path)
        return self._next_free

    def _fits(self, first, count):
        return not any(n in RESERVED or n in self.records for n in range(first, first + count))

    def _write(self, first, comment, steps):
        """The steps as records first, first + 1, ... chained through c31."""
        for k, (opcode, operands) in enumerate(steps):
            last = k == len(steps) - 1
            note = comment if k == 0 else "%s (%d)" % (comment, k + 1)
            self.records[first + k] = (note, opcode, operands, 0 if last else NEXT_RECORD)

    def _name(self, label, number):
        if label in self.labels:
            raise TableError("%s: label %s is used twice" % (self.path, label))
        self.labels[label] = number
        return Ref(label)

    def sequence(self, label, comment, steps):
        """Consecutive records chained through c31; the label names the first."""
        first = self._allocate()
        while not self._fits(first, len(steps)):
            if self.gap_filler:
                self.records[first] = (self.gap_filler, 0, {}, 0)
            else:
                self._next_free += 1
            first = self._allocate()
        self._write(first, comment, steps)
        return self._name(label, first)

    def place(self, number, label, comment, steps):
        """A sequence at a number the engine runs it by (made before the numbered ones, which go round it)."""
        if not (0 < number and number + len(steps) <= FIRST_RESERVED and self._fits(number, len(steps))):
            raise TableError("%s: records %d.. are taken" % (self.path, number))
        self._write(number, comment, steps)
        return self._name(label, number) if label else None

    def skip_to(self, number):
        """The next sequence starts at that record (the ones before it stay empty)."""
        if number < self._next_free:
            raise TableError("%s: record %d is already behind" % (self.path, number))
        self._next_free = number

    def marker(self, label, comment):
        """An empty record: its number marks map rows (for seeking) and does nothing when the row comes in."""
        return self.sequence(label, comment, [(0, {})])

    def reserve(self, number, comment, label=None, record=(0, {})):
        """A record with a fixed role: empty in the file (the engine rewrites or gates on it), or holding the
        one step the level gives it."""
        if number not in RESERVED:
            raise TableError("%s: record %d has no fixed role" % (self.path, number))
        opcode, operands = record
        self.records[number] = (comment, opcode, operands, 0)
        if label:
            self.labels[label] = number

    def reserve_engine_records(self, after_mid_boss="the mid-boss"):
        """The records the engine rewrites at a boss's defeat and at the level's end."""
        roles = ENGINE_ROLES + ((MID_BOSS_MUSIC_RECORD, "boss music after %s" % after_mid_boss),)
        for number, role in roles:
            self.reserve(number, "rewritten by the engine: %s" % role)

    def reserve_boss_run_entry(self, label="boss_run_entry"):
        """Record 250, left empty: its row is where a boss run starts."""
        self.reserve(BOSS_RUN_ENTRY, BOSS_RUN_ENTRY_COMMENT, label)

    def label_of(self, number):
        """The label of the sequence that runs through record number, or None."""
        for label, first in self.labels.items():
            if first <= number and all(n in self.records for n in range(first, number + 1)) and \
                    all(self.records[n][3] for n in range(first, number)):
                return label
        return None

    def number(self, value):
        if isinstance(value, Ref):
            if value.label not in self.labels:
                raise TableError("%s: no record is labelled %s" % (self.path, value.label))
            return self.labels[value.label]
        return value

    def table(self):
        table = DefTable(self.path, "Level script of %s: c0 opcode, c1..c30 operands, c31 next record." % self.folder,
                         COLUMNS, CAPACITY)
        for number in sorted(self.records):
            comment, opcode, operands, next_record = self.records[number]
            cells = {name: self.number(v) for name, v in operands.items()}
            table.add(number, comment, opcode=opcode, next=next_record, **cells)
        return table
