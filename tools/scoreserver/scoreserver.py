#!/usr/bin/env python3
"""Reference score server for the game's online boards (Python 3 standard library only).

Answers two GET requests under a base path:
  hs.php?token=T&name=NNN&score=S&level=L&board=B   stores a submission (token checked)
  hsGet.php?rand=R&board=B                          the board's top ten, one record as
                                                    "NNN SCORE\\nLEVEL\\n" each
Every parameter is validated; anything wrong is answered with a 4xx status and
nothing is stored. The token is read from the environment or a file and never
written to the log.
"""

import argparse
import contextlib
import hmac
import http.server
import os
import re
import secrets
import sqlite3
import string
import sys
import threading
import urllib.parse

TOKEN_VARIABLE = "KIV_SCORE_TOKEN"
BOARD_COUNT = 12
SHOWN_PLACES = 10
MAX_STAGE = 16
MAX_SCORE = 2**32 - 1
MAX_TOKEN_LENGTH = 128
NEW_TOKEN_LENGTH = 32
REQUEST_TIMEOUT_SECONDS = 10

NAME_PATTERN = re.compile(r"[A-Z0-9!?]{3}")
UNSIGNED_PATTERN = re.compile(r"[0-9]{1,10}")
SIGNED_PATTERN = re.compile(r"-?[0-9]{1,10}")
TOKEN_PATTERN = re.compile(r"[\x21-\x7e]{1,%d}" % MAX_TOKEN_LENGTH)
TOKEN_IN_TEXT = re.compile(r"token=[^&\s\"']*")

SCHEMA = """
CREATE TABLE IF NOT EXISTS entries (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  board INTEGER NOT NULL,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  level INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS entries_by_board ON entries (board, score DESC, id);
"""


class RequestError(Exception):
    """A request that is answered with a 4xx status."""

    def __init__(self, status, text):
        super().__init__(text)
        self.status = status
        self.text = text


class ScoreStore:
    """The SQLite database: one row per kept entry, the best `keep` per board."""

    def __init__(self, path, keep):
        self.path = path
        self.keep = keep
        self.lock = threading.Lock()
        with self.connect() as db:
            db.executescript(SCHEMA)

    @contextlib.contextmanager
    def connect(self):
        """A connection that commits on success and is always closed."""
        db = sqlite3.connect(self.path, timeout=REQUEST_TIMEOUT_SECONDS)
        try:
            with db:
                yield db
        finally:
            db.close()

    def add(self, board, name, score, level):
        with self.lock, self.connect() as db:
            db.execute(
                "INSERT INTO entries (board, name, score, level) VALUES (?, ?, ?, ?)",
                (board, name, score, level),
            )
            db.execute(
                "DELETE FROM entries WHERE board = ? AND id NOT IN "
                "(SELECT id FROM entries WHERE board = ? ORDER BY score DESC, id ASC LIMIT ?)",
                (board, board, self.keep),
            )

    def top(self, board):
        with self.lock, self.connect() as db:
            return db.execute(
                "SELECT name, score, level FROM entries WHERE board = ? "
                "ORDER BY score DESC, id ASC LIMIT ?",
                (board, SHOWN_PLACES),
            ).fetchall()


def parse_query(query, names):
    """The query's parameters, each exactly once and no others."""
    try:
        pairs = urllib.parse.parse_qsl(
            query, keep_blank_values=True, strict_parsing=True, max_num_fields=len(names) + 1
        )
    except ValueError:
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
    if not pattern.fullmatch(text):
        raise RequestError(400, "bad " + what)
    value = int(text)
    if not low <= value <= high:
        raise RequestError(400, "bad " + what)
    return value


def board_number(text):
    if not UNSIGNED_PATTERN.fullmatch(text) or not 1 <= int(text) <= BOARD_COUNT:
        raise RequestError(404, "unknown board")
    return int(text)


def board_text(rows):
    return "".join("%s %d\n%d\n" % row for row in rows).encode("ascii")


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "kivscores/1"
    timeout = REQUEST_TIMEOUT_SECONDS
    # Set on the class by make_server.
    store = None
    token = b""
    prefix = "/"
    quiet = False

    def do_GET(self):
        path, _, query = self.path.partition("?")
        routes = {self.prefix + "hs.php": self.submit, self.prefix + "hsGet.php": self.download}
        route = routes.get(path)
        try:
            if route is None:
                raise RequestError(404, "not found")
            self.answer(200, route(query))
        except RequestError as error:
            self.answer(error.status, (error.text + "\n").encode("ascii"))

    def submit(self, query):
        values = parse_query(query, ("token", "name", "score", "level", "board"))
        if not hmac.compare_digest(values["token"].encode("utf-8", "replace"), self.token):
            raise RequestError(403, "bad token")
        board = board_number(values["board"])
        if not NAME_PATTERN.fullmatch(values["name"]):
            raise RequestError(400, "bad name")
        score = number(values["score"], UNSIGNED_PATTERN, 0, MAX_SCORE, "score")
        level = number(values["level"], UNSIGNED_PATTERN, 1, MAX_STAGE, "level")
        self.store.add(board, values["name"], score, level)
        return b"OK\n"

    def download(self, query):
        values = parse_query(query, ("rand", "board"))
        number(values["rand"], SIGNED_PATTERN, -(2**31), 2**31 - 1, "rand")
        return board_text(self.store.top(board_number(values["board"])))

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=us-ascii")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def log_request(self, code="-", size="-"):
        # The script name only: the query holds the access token.
        self.log_message("%s %s %s", self.command, self.path.partition("?")[0], code)

    def log_message(self, format, *args):
        if not self.quiet:
            text = TOKEN_IN_TEXT.sub("token=[hidden]", format % args)
            sys.stderr.write("%s %s\n" % (self.address_string(), text))


def read_token(token_file):
    if token_file:
        with open(token_file, encoding="utf-8") as f:
            token = f.readline().strip()
    else:
        token = os.environ.get(TOKEN_VARIABLE, "")
    if not TOKEN_PATTERN.fullmatch(token):
        sys.exit("scoreserver: no usable access token (set %s or use --token-file)" % TOKEN_VARIABLE)
    return token


def write_port_file(path, port):
    temp = path + ".new"
    with open(temp, "w", encoding="ascii") as f:
        f.write("%d\n" % port)
    os.replace(temp, path)


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Reference score server for the online boards.")
    parser.add_argument("--host", default="127.0.0.1", help="address to bind (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="port (0 picks a free one; default 8080)")
    parser.add_argument("--db", default="scores.sqlite", help="SQLite database file (default scores.sqlite)")
    parser.add_argument("--prefix", default="/", help='path the scripts live under (default "/")')
    parser.add_argument("--keep", type=int, default=SHOWN_PLACES, help="entries kept per board (default 10)")
    parser.add_argument("--token-file", help="file whose first line is the access token")
    parser.add_argument("--port-file", help="write the bound port to this file once listening")
    parser.add_argument("--quiet", action="store_true", help="log nothing")
    parser.add_argument("--new-token", action="store_true", help="print a fresh random token and exit")
    args = parser.parse_args(argv)
    if not args.prefix.startswith("/") or not args.prefix.endswith("/"):
        parser.error('--prefix must start and end with "/"')
    if args.keep < SHOWN_PLACES:
        parser.error("--keep must be at least %d" % SHOWN_PLACES)
    return args


def make_server(args, token):
    Handler.store = ScoreStore(args.db, args.keep)
    Handler.token = token.encode("utf-8")
    Handler.prefix = args.prefix
    Handler.quiet = args.quiet
    return http.server.ThreadingHTTPServer((args.host, args.port), Handler)


def main(argv):
    args = parse_arguments(argv)
    if args.new_token:
        alphabet = string.ascii_letters + string.digits
        print("".join(secrets.choice(alphabet) for _ in range(NEW_TOKEN_LENGTH)))
        return 0
    server = make_server(args, read_token(args.token_file))
    host, port = server.server_address[:2]
    if args.port_file:
        write_port_file(args.port_file, port)
    if not args.quiet:
        print("score server on http://%s:%d%s" % (host, port, args.prefix), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
