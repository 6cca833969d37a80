"""The board protocol: the board table, the requests' parameters and their checks, the demo header, the
downloaded-board text."""

import re
import urllib.parse

BOARD_COUNT = 12
SHOWN_PLACES = 10
MAX_STAGE = 16
MAX_SCORE = 2**32 - 1
MAX_TOKEN_LENGTH = 128
MAX_QUERY_LENGTH = 1024

NAME_PATTERN = re.compile(r"[A-Z0-9!?]{3}")
UNSIGNED_PATTERN = re.compile(r"[0-9]{1,10}")
SIGNED_PATTERN = re.compile(r"-?[0-9]{1,10}")
TOKEN_PATTERN = re.compile(r"[\x21-\x7e]{1,%d}" % MAX_TOKEN_LENGTH)
TOKEN_IN_TEXT = re.compile(r"token=[^&\s\"']*")

SUBMISSION_FIELDS = ("token", "name", "score", "level", "board")
DOWNLOAD_FIELDS = ("rand", "board")

# Game mode -> (the skill that has a board, the SET 1 board; SET 2 is the next number).
EXPERT_SKILL = 5
MASTER_SKILL = 6
BOARDS_BY_MODE = {0: (EXPERT_SKILL, 1), 2: (EXPERT_SKILL, 3), 3: (EXPERT_SKILL, 5), 4: (EXPERT_SKILL, 7),
                  5: (MASTER_SKILL, 9), 6: (EXPERT_SKILL, 11)}
MODE_NAMES = ("Original", "Sludge", "Maniac", "Massacre", "Absorb", "Chain", "Death")
SKILL_NAMES = {3: "Medium", 4: "Advanced", 5: "Expert", 6: "Master"}

# The demo file: a version character, ten header characters, then one control byte per tick.
DEMO_VERSION = ord("7")
DEMO_HEADER_SIZE = 11
POSITION_BASE = 33
HEADER_FIELDS = ("first_weapon", "second_weapon", "position", "skill", "explosions", "score_attack",
                 "ship_speed", "mode", "boss_run", "course")


class RequestError(Exception):
    """A request answered with a 4xx or 5xx status; nothing is stored."""

    def __init__(self, status, text):
        super().__init__(text)
        self.status = status
        self.text = text


def board_of(mode, skill, course):
    """The board number of a combination, or 0 when it has none."""
    row = BOARDS_BY_MODE.get(mode)
    if row is None or row[0] != skill or course not in (0, 1):
        return 0
    return row[1] + course


def board_title(board):
    for mode, (skill, first) in BOARDS_BY_MODE.items():
        if first <= board <= first + 1:
            return "%s, %s, SET %d" % (MODE_NAMES[mode], SKILL_NAMES[skill], board - first + 1)
    return "board %d" % board


def parse_query(query, names):
    """The query's parameters, each exactly once and no others."""
    if len(query) > MAX_QUERY_LENGTH:
        raise RequestError(414, "query too long")
    try:
        pairs = urllib.parse.parse_qsl(query, keep_blank_values=True, strict_parsing=True,
                                       max_num_fields=len(names) + 1, encoding="ascii", errors="strict")
    except (ValueError, UnicodeError):
        raise RequestError(400, "malformed query")
    values = {}
    for key, value in pairs:
        if key not in names or key in values:
            raise RequestError(400, "unexpected parameter")
        values[key] = value
    if len(values) != len(names):
        raise RequestError(400, "missing parameter")
    return values


def number(text, pattern, low, high, what):
    if not pattern.fullmatch(text) or not low <= int(text) <= high:
        raise RequestError(400, "bad " + what)
    return int(text)


def board_number(text):
    if not UNSIGNED_PATTERN.fullmatch(text) or not 1 <= int(text) <= BOARD_COUNT:
        raise RequestError(404, "unknown board")
    return int(text)


class Submission:
    """One result as hs.php and hsDemo.php carry it (the token is checked by the caller and not kept)."""

    def __init__(self, board, name, score, level):
        self.board = board
        self.name = name
        self.score = score
        self.level = level

    @classmethod
    def from_values(cls, values):
        board = board_number(values["board"])
        if not NAME_PATTERN.fullmatch(values["name"]):
            raise RequestError(400, "bad name")
        score = number(values["score"], UNSIGNED_PATTERN, 0, MAX_SCORE, "score")
        level = number(values["level"], UNSIGNED_PATTERN, 1, MAX_STAGE, "level")
        return cls(board, values["name"], score, level)


def demo_header(demo):
    """The header's ten values by name, or None when the demo is too short, of another version or holds a
    character that is no value."""
    if len(demo) < DEMO_HEADER_SIZE or demo[0] != DEMO_VERSION:
        return None
    header = {}
    for name, byte in zip(HEADER_FIELDS, demo[1:DEMO_HEADER_SIZE]):
        value = byte - POSITION_BASE if name == "position" else byte - ord("0")
        if not 0 <= value <= 9:
            return None
        header[name] = value
    return header


def board_of_demo(header):
    """The board a demo's game places on: a normal game from the start of a set, else 0."""
    if header is None or header["score_attack"] or header["boss_run"] or header["position"] != 0:
        return 0
    return board_of(header["mode"], header["skill"], header["course"])


def board_text(rows):
    """hsGet.php's answer: per record the initials, a space, the score, a line feed, the stage, a line feed."""
    return "".join("%s %d\n%d\n" % (name, score, level) for name, score, level in rows).encode("ascii")
