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
RESERVED = {249, 250, 251, 252, 253, 254, 255}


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


class Script:
    def __init__(self, folder):
        self.folder = folder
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

    def sequence(self, label, comment, steps):
        """Consecutive records chained through c31; the label names the first."""
        if label in self.labels:
            raise TableError("%s: label %s is used twice" % (self.path, label))
        first = None
        for k, (opcode, operands) in enumerate(steps):
            number = self._allocate()
            if first is None:
                first = number
            elif number != previous + 1:
                raise TableError("%s: sequence %s is not consecutive" % (self.path, label))
            last = k == len(steps) - 1
            note = comment if k == 0 else "%s (%d)" % (comment, k + 1)
            self.records[number] = (note, opcode, operands, 0 if last else NEXT_RECORD)
            previous = number
        self.labels[label] = first
        return Ref(label)

    def marker(self, label, comment):
        """An empty record: its number marks map rows (for seeking) and does nothing when the row comes in."""
        return self.sequence(label, comment, [(0, {})])

    def reserve(self, number, comment, label=None):
        """A record with a fixed role that stays empty in the file (the engine rewrites or gates on it)."""
        if number not in RESERVED:
            raise TableError("%s: record %d has no fixed role" % (self.path, number))
        self.records[number] = (comment, 0, {}, 0)
        if label:
            self.labels[label] = number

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
