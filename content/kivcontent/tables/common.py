"""Writers of the game's two table formats: .def records of 32 bracketed fields and .act frame rows of 77 characters.

A .def field is "[" then a sign and three digits; everything up to the next
"[" is ignored, so each record is written on one line followed by a comment
naming its non-zero cells. Comments and headers may never contain "[" (it
would start a field) nor the archive's end-of-text marker.
"""

DEF_COLUMNS = 32
FIELD_LIMIT = 999
END_OF_TEXT_MARKER = "{->:"


class TableError(Exception):
    pass


def check_comment(text):
    if "[" in text or END_OF_TEXT_MARKER in text:
        raise TableError("a table comment may not contain '[' or the end-of-text marker: %r" % text)
    return text


def signed_digits(value):
    if not -FIELD_LIMIT <= value <= FIELD_LIMIT:
        raise TableError("value %d does not fit a field" % value)
    return ("-" if value < 0 else "+") + "%03d" % abs(value)


def header_lines(title, columns):
    lines = [title, "Columns:"]
    for start in range(0, len(columns), 4):
        lines.append("  " + ", ".join("%d %s" % (c, columns[c]) for c in range(start, min(start + 4, len(columns)))))
    return [check_comment(line) for line in lines]


class DefTable:
    """A .def file: records numbered from 0, each 32 integers addressed by column name."""

    def __init__(self, path, title, columns, capacity):
        if len(columns) != DEF_COLUMNS or len(set(columns)) != DEF_COLUMNS:
            raise TableError("%s needs %d distinct column names" % (path, DEF_COLUMNS))
        self.path = path
        self.title = title
        self.columns = columns
        self.capacity = capacity
        self.column = {name: n for n, name in enumerate(columns)}
        self.records = {}

    def add(self, number, comment, runs=(), **cells):
        """Adds record number; runs are (first column name, [values]) laid out over consecutive columns."""
        if not 0 <= number < self.capacity:
            raise TableError("%s holds records 0..%d, not %d" % (self.path, self.capacity - 1, number))
        if number in self.records:
            raise TableError("%s record %d is defined twice" % (self.path, number))
        values = [0] * DEF_COLUMNS
        for name, value in cells.items():
            values[self.column_of(name)] = value
        for name, run in runs:
            first = self.column_of(name)
            values[first:first + len(run)] = run
        self.records[number] = (check_comment(comment), values)
        return number

    def column_of(self, name):
        if name not in self.column:
            raise TableError("%s has no column %s" % (self.path, name))
        return self.column[name]

    def cell(self, number, name):
        return self.records[number][1][self.column_of(name)]

    def text(self):
        lines = header_lines(self.title, self.columns)
        last = max(self.records) if self.records else 0
        for number in range(last + 1):
            comment, values = self.records.get(number, ("", [0] * DEF_COLUMNS))
            fields = "".join("[%s]" % signed_digits(v) for v in values)
            named = " ".join("%s=%d" % (self.columns[c], v) for c, v in enumerate(values) if v)
            note = ("%d %s: %s" % (number, comment, named)) if comment else "%d" % number
            lines.append(fields + "  " + check_comment(note))
        return "\n".join(lines) + "\n"


# The fields of a frame row, in file order (the loader derives the other columns).
FRAME_FIELDS = ["sprite", "duration", "next", "x1", "y1", "x2", "y2", "command", "param", "ring1X", "ring1Y",
                "ring2X", "ring2Y", "offsetX", "offsetY", "event"]
FOREVER = 666
WHOLE_IMAGE = 666
NEXT_ROW = 888
FRAME_ROW_LENGTH = 77


def three_digits(value):
    if not 0 <= value <= FIELD_LIMIT:
        raise TableError("value %d does not fit a three-digit field" % value)
    return "%03d" % value


class FrameTable:
    """An .act file: frame rows numbered from 0, one 77-character row per line."""

    def __init__(self, path, title, capacity):
        self.path = path
        self.title = title
        self.capacity = capacity
        self.rows = {}

    def add(self, number, comment, sprite, duration=FOREVER, next=0, box=(WHOLE_IMAGE, 0, 0, 0), command=0,
            param=0, ring1=(0, 0), ring2=(0, 0), offset=(0, 0), event=0):
        if not 0 <= number < self.capacity or number in self.rows:
            raise TableError("%s: bad or repeated frame row %d" % (self.path, number))
        self.rows[number] = (check_comment(comment),
                             [sprite, duration, next, *box, command, param, *ring1, *ring2, *offset, event])
        return number

    @staticmethod
    def row_text(values):
        v = dict(zip(FRAME_FIELDS, values))
        text = "[" + "".join(three_digits(v[f]) + " " for f in ("sprite", "duration", "next"))
        text += "|" + "".join(three_digits(v[f]) + " " for f in ("x1", "y1", "x2", "y2"))
        text += "|" + "".join(signed_digits(v[f]) + " " for f in FRAME_FIELDS[7:13])
        text += "|" + "".join(signed_digits(v[f]) + " " for f in ("offsetX", "offsetY"))
        text += "|" + three_digits(v["event"]) + "]"
        if len(text) != FRAME_ROW_LENGTH:
            raise TableError("a frame row must be %d characters: %r" % (FRAME_ROW_LENGTH, text))
        return text

    def text(self):
        lines = [check_comment(self.title), check_comment("Fields: " + ", ".join(FRAME_FIELDS))]
        last = max(self.rows) if self.rows else 0
        for number in range(last + 1):
            comment, values = self.rows.get(number, ("unused", [0] * len(FRAME_FIELDS)))
            lines.append(self.row_text(values) + "  " + check_comment("%d %s" % (number, comment)))
        return "\n".join(lines) + "\n"
