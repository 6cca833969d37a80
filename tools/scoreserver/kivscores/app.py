"""The score server as a WSGI application: the board scripts, the demo upload, the server's own pages and
API, request limits and the request log."""

import hmac
import html
import json
import os
import sys
import threading
import time

from . import protocol, store
from . import verify as verification
from .logsafe import escape
from .protocol import RequestError
from .ratelimit import RateLimiter

TEXT = "text/plain; charset=us-ascii"
REQUEST_BODY_CHUNK = 64 * 1024


class Config:
    """Everything an operator sets; the command line and wsgi.py fill it in."""

    def __init__(self, token, database="scores.sqlite", prefix="/", keep=protocol.SHOWN_PLACES, verify=False,
                 kivreplay=None, pack=None, workers=2, queue_limit=64, claim_timeout=120.0, answer_wait=4.0,
                 limits=None, submit_rate=30, read_rate=600, forwarded_for=False, quiet=False, log=None):
        self.token = token
        self.database = database
        self.prefix = prefix
        self.keep = keep
        self.verify = verify
        self.kivreplay = kivreplay
        self.pack = pack
        self.workers = workers
        self.queue_limit = queue_limit
        self.claim_timeout = claim_timeout
        self.answer_wait = answer_wait
        self.limits = limits or verification.Limits()
        self.submit_rate = submit_rate
        self.read_rate = read_rate
        self.forwarded_for = forwarded_for
        self.quiet = quiet
        self.log = log

    def check(self):
        if not protocol.TOKEN_PATTERN.fullmatch(self.token or ""):
            raise ValueError("no usable access token")
        if not self.prefix.startswith("/") or not self.prefix.endswith("/"):
            raise ValueError('the prefix must start and end with "/"')
        if self.keep < protocol.SHOWN_PLACES:
            raise ValueError("at least %d entries must be kept per board" % protocol.SHOWN_PLACES)
        if self.verify and not (self.kivreplay and self.pack):
            raise ValueError("verifying needs kivreplay and the game pack")
        for path in (self.kivreplay, self.pack):
            if path and not os.path.isfile(path):
                raise ValueError("no such file: %s" % path)
        if self.workers < 1 or self.queue_limit < 0:
            raise ValueError("at least one verification worker is needed")


class Response:
    def __init__(self, status, body, content_type=TEXT, note=""):
        self.status = status
        self.body = body
        self.content_type = content_type
        self.note = note


STATUS_TEXT = {200: "OK", 202: "Accepted", 400: "Bad Request", 403: "Forbidden", 404: "Not Found",
               405: "Method Not Allowed", 411: "Length Required", 413: "Payload Too Large",
               414: "URI Too Long", 429: "Too Many Requests", 500: "Internal Server Error",
               503: "Service Unavailable"}


class ScoreApp:
    def __init__(self, config):
        config.check()
        self.config = config
        self.token = config.token.encode("ascii")
        self.store = store.open_store(config.database, config.keep)
        self.replayer = None
        if config.kivreplay and config.pack:
            self.replayer = verification.Replayer(config.kivreplay, config.pack, config.limits)
        self.limiter = RateLimiter({"submit": config.submit_rate, "read": config.read_rate})
        self.log_lock = threading.Lock()
        self.pool_lock = threading.Lock()
        self.pool = None
        self.pool_pid = None
        p = config.prefix
        self.routes = {
            p + "hs.php": ("GET", "submit", self.submit),
            p + "hsGet.php": ("GET", "read", self.download),
            p + "hsDemo.php": ("POST", "submit", self.demo),
            p + "boards": ("GET", "read", self.boards_page),
            p + "api/board": ("GET", "read", self.board_api),
        }

    # ---- WSGI ----

    def __call__(self, environ, start_response):
        started = time.monotonic()
        if self.replayer is not None and self.pool_pid != os.getpid():
            self.verification_pool()  # a pre-forked worker's first request starts its pool and sweeper
        method = environ.get("REQUEST_METHOD", "")
        path = environ.get("SCRIPT_NAME", "") + environ.get("PATH_INFO", "")
        client = self.client_of(environ)
        try:
            response = self.route(environ, method, path, client)
        except RequestError as error:
            response = Response(error.status, (error.text + "\n").encode("ascii"), note=error.text)
        except Exception as error:  # answered, logged by type only: the message may hold request data
            response = Response(500, b"internal error\n", note="internal error: " + type(error).__name__)
        headers = [("Content-Type", response.content_type), ("Content-Length", str(len(response.body))),
                   ("Cache-Control", "no-store"), ("X-Content-Type-Options", "nosniff")]
        if response.status == 503:
            headers.append(("Retry-After", "10"))
        start_response("%d %s" % (response.status, STATUS_TEXT.get(response.status, "")), headers)
        self.log("%s %s %s %d %.1fms%s" % (client, method, path, response.status,
                                            1000 * (time.monotonic() - started),
                                            " " + response.note if response.note else ""))
        return [response.body]

    def route(self, environ, method, path, client):
        entry = self.routes.get(path)
        if entry is None or (entry[2] == self.demo and self.replayer is None):
            raise RequestError(404, "not found")
        wanted, kind, handler = entry
        if method != wanted:
            raise RequestError(405, "method not allowed")
        if not self.limiter.allow(kind, client):
            raise RequestError(429, "too many requests")
        query = environ.get("QUERY_STRING", "")
        if method == "GET":
            if content_length(environ) > 0:
                raise RequestError(413, "no body expected")
            return handler(query)
        return handler(query, read_body(environ, self.config.limits.max_demo_bytes))

    def client_of(self, environ):
        if self.config.forwarded_for and environ.get("HTTP_X_FORWARDED_FOR"):
            return environ["HTTP_X_FORWARDED_FOR"].split(",")[-1].strip()
        return environ.get("REMOTE_ADDR", "-")

    def log(self, text):
        if self.config.quiet:
            return
        stream = self.config.log or sys.stderr
        line = "%s %s\n" % (time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime()), escape(text))
        with self.log_lock:
            stream.write(line)
            stream.flush()

    # ---- the board scripts ----

    def submission(self, query):
        values = protocol.parse_query(query, protocol.SUBMISSION_FIELDS)
        if not hmac.compare_digest(values["token"].encode("ascii"), self.token):
            raise RequestError(403, "bad token")
        return protocol.Submission.from_values(values)

    def submit(self, query):
        s = self.submission(query)
        if self.config.verify:
            return Response(202, b"DEMO REQUIRED\n", note="board %d waits for the demo" % s.board)
        self.store.add(s, verified=False)
        return Response(200, b"OK\n", note="board %d stored" % s.board)

    def download(self, query):
        values = protocol.parse_query(query, protocol.DOWNLOAD_FIELDS)
        protocol.number(values["rand"], protocol.SIGNED_PATTERN, -(2**31), 2**31 - 1, "rand")
        rows = self.store.top(protocol.board_number(values["board"]))
        return Response(200, protocol.board_text((r[0], r[1], r[2]) for r in rows))

    def demo(self, query, body):
        s = self.submission(query)
        try:
            future = self.verification_pool().submit(s, body, self.config.verify)
        except verification.Busy:
            raise RequestError(503, "verification queue full")
        try:
            outcome = future.result(timeout=self.config.answer_wait)
        except TimeoutError:
            return Response(202, b"QUEUED\n", note="board %d demo queued" % s.board)
        answers = {"accepted": (200, b"OK\n"), "marked": (200, b"VERIFIED\n"), "refused": (403, b"REFUSED\n"),
                   "used": (403, b"REFUSED\n"),
                   "lost": (202, b"QUEUED\n")}
        status, text = answers[outcome]
        return Response(status, text, note="board %d demo %s" % (s.board, outcome))

    def verification_pool(self):
        """One pool per process, started on first use (after a pre-forking server has forked)."""
        with self.pool_lock:
            if self.pool is None or self.pool_pid != os.getpid():
                c = self.config
                self.pool = verification.Pool(self.store, self.replayer, c.workers, c.queue_limit, c.claim_timeout,
                                        self.log)
                self.pool_pid = os.getpid()
            return self.pool

    def start_sweeper(self):
        """Starts the pool now, so jobs a dead server left are taken over without waiting for an upload."""
        if self.replayer is not None:
            self.verification_pool()

    # ---- the server's own pages ----

    def board_rows(self, board):
        return [{"rank": i + 1, "name": r[0], "score": r[1], "stage": r[2], "verified": bool(r[3]),
                 "time": time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(r[4]))}
                for i, r in enumerate(self.store.top(board, self.config.keep))]

    def board_api(self, query):
        board = protocol.board_number(protocol.parse_query(query, ("board",))["board"])
        document = {"board": board, "title": protocol.board_title(board), "verifying": self.config.verify,
                    "entries": self.board_rows(board)}
        return Response(200, json.dumps(document).encode("ascii"), "application/json")

    def boards_page(self, query):
        if query:
            raise RequestError(400, "unexpected parameter")
        mode = "only verified results are kept" if self.config.verify else "results are kept as submitted"
        parts = ["<!DOCTYPE html><html><head><meta charset='us-ascii'><title>KIV Torvo boards</title></head>"
                 "<body><h1>KIV Torvo online boards</h1><p>This server %s.</p>" % mode]
        for board in range(1, protocol.BOARD_COUNT + 1):
            parts.append("<h2>%s</h2><table><tr><th>Rank</th><th>Name</th><th>Stage</th><th>Score</th>"
                         "<th>Verified</th></tr>" % html.escape(protocol.board_title(board)))
            for row in self.board_rows(board)[:protocol.SHOWN_PLACES]:
                parts.append("<tr><td>%d</td><td>%s</td><td>%d</td><td>%d</td><td>%s</td></tr>" % (
                    row["rank"], html.escape(row["name"]), row["stage"], row["score"],
                    "yes" if row["verified"] else "no"))
            parts.append("</table>")
        parts.append("</body></html>")
        return Response(200, "".join(parts).encode("ascii"), "text/html; charset=us-ascii")


def content_length(environ):
    text = environ.get("CONTENT_LENGTH") or ""
    if not text:
        return -1
    if not text.isdigit() or len(text) > 12:
        raise RequestError(400, "bad length")
    return int(text)


def read_body(environ, limit):
    """The whole body of a request that states its length, at most limit bytes."""
    length = content_length(environ)
    if length < 0:
        raise RequestError(411, "length required")
    if length > limit:
        raise RequestError(413, "demo too large")
    stream = environ["wsgi.input"]
    parts = []
    left = length
    while left > 0:
        chunk = stream.read(min(left, REQUEST_BODY_CHUNK))
        if not chunk:
            raise RequestError(400, "body cut short")
        parts.append(chunk)
        left -= len(chunk)
    return b"".join(parts)
