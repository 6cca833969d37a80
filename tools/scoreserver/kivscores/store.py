"""The boards' storage: SQLite on one machine or PostgreSQL shared by several servers.

Every statement is parameterised. A board is changed only inside a transaction that holds that board's
lock (SQLite: the database's write lock; PostgreSQL: the board's row FOR UPDATE), so concurrent
submissions from any number of processes keep exactly the best `keep` entries and lose or double none.
The verification queue lives in the same database: a demo is committed as a pending job before it is
replayed, and its result is committed in the same transaction that removes the job, so a server killed
at any moment loses no committed entry and enters no result twice. The hash of every counted game is
kept, so one game (the demo's bytes up to its end) counts once, under whatever name it is sent again.
"""

import contextlib
import os
import queue
import sqlite3
import time
import urllib.parse

from . import protocol

BUSY_TIMEOUT_SECONDS = 10
POOL_SIZE = 16

# Columns in the order the queries below return them.
ENTRY_COLUMNS = ("name", "score", "level", "verified", "created")
JOB_COLUMNS = ("id", "board", "name", "score", "level", "demo", "claimed_by", "mode")

SQLITE_SCHEMA = (
    "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER NOT NULL, "
    "name TEXT NOT NULL, score INTEGER NOT NULL, level INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS entries_by_board ON entries (board, score DESC, id)",
    "CREATE TABLE IF NOT EXISTS boards (board INTEGER PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS pending (id INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER NOT NULL, "
    "name TEXT NOT NULL, score INTEGER NOT NULL, level INTEGER NOT NULL, demo BLOB NOT NULL, "
    "mode TEXT NOT NULL, created REAL NOT NULL, claimed_by TEXT NOT NULL, claimed_at REAL NOT NULL)",
    "CREATE TABLE IF NOT EXISTS played (hash TEXT PRIMARY KEY, board INTEGER NOT NULL, created REAL NOT NULL)",
)
POSTGRES_SCHEMA = (
    "CREATE TABLE IF NOT EXISTS entries (id BIGSERIAL PRIMARY KEY, board INTEGER NOT NULL, "
    "name TEXT NOT NULL, score BIGINT NOT NULL, level INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS entries_by_board ON entries (board, score DESC, id)",
    "CREATE TABLE IF NOT EXISTS boards (board INTEGER PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS pending (id BIGSERIAL PRIMARY KEY, board INTEGER NOT NULL, "
    "name TEXT NOT NULL, score BIGINT NOT NULL, level INTEGER NOT NULL, demo BYTEA NOT NULL, "
    "mode TEXT NOT NULL, created DOUBLE PRECISION NOT NULL, claimed_by TEXT NOT NULL, "
    "claimed_at DOUBLE PRECISION NOT NULL)",
    "CREATE TABLE IF NOT EXISTS played (hash TEXT PRIMARY KEY, board INTEGER NOT NULL, "
    "created DOUBLE PRECISION NOT NULL)",
)
# Columns added to a database made by an earlier server, which had none of them.
ADDED_ENTRY_COLUMNS = (("verified", "INTEGER NOT NULL DEFAULT 0"), ("created", "%s NOT NULL DEFAULT 0"))

TRIM = ("DELETE FROM entries WHERE board = ? AND id NOT IN "
        "(SELECT id FROM entries WHERE board = ? ORDER BY score DESC, id ASC LIMIT ?)")
TOP = ("SELECT name, score, level, verified, created FROM entries WHERE board = ? "
       "ORDER BY score DESC, id ASC LIMIT ?")


class Store:
    """What both databases share; a subclass brings the connection, the lock and the dialect."""

    placeholder = "?"
    real_type = "REAL"

    def __init__(self, keep):
        self.keep = keep
        self.pool = queue.LifoQueue()
        self.pid = os.getpid()
        self.inherited = []  # a forked child's copies of its parent's connections: never used, never closed

    # ---- connections ----

    def sql(self, text):
        return text if self.placeholder == "?" else text.replace("?", self.placeholder)

    @contextlib.contextmanager
    def connection(self):
        if self.pid != os.getpid():  # forked (gunicorn --preload): the parent's connections stay the parent's
            self.inherited.append(self.pool)
            self.pool = queue.LifoQueue()
            self.pid = os.getpid()
        try:
            db = self.pool.get_nowait()
        except queue.Empty:
            db = self.connect()
        healthy = False
        try:
            yield db
            healthy = True
        finally:
            if healthy and self.pool.qsize() < POOL_SIZE:
                self.pool.put(db)
            else:
                with contextlib.suppress(Exception):
                    db.close()

    def close(self):
        """Closes the connections kept for reuse."""
        while True:
            try:
                db = self.pool.get_nowait()
            except queue.Empty:
                return
            with contextlib.suppress(Exception):
                db.close()

    @contextlib.contextmanager
    def transaction(self, board=None):
        """A transaction that commits on success; with a board, that board is locked first."""
        with self.connection() as db:
            self.begin(db, board)
            try:
                yield Cursor(self, db)
            except BaseException:
                db.rollback()
                raise
            db.commit()

    # ---- the boards ----

    def add(self, submission, verified):
        with self.transaction(submission.board) as c:
            self.insert_entry(c, submission, verified)

    def insert_entry(self, c, s, verified):
        c.execute("INSERT INTO entries (board, name, score, level, verified, created) VALUES (?, ?, ?, ?, ?, ?)",
                  (s.board, s.name, s.score, s.level, 1 if verified else 0, time.time()))
        c.execute(TRIM, (s.board, s.board, self.keep))

    def top(self, board, count=protocol.SHOWN_PLACES):
        return [tuple(row) for row in self.query(TOP, (board, count))]

    def query(self, text, params):
        """The rows of one read-only statement."""
        with self.transaction() as c:
            return c.execute(text, params).fetchall()

    def mark_verified(self, c, s):
        """The newest unverified entry of exactly this result is verified now; False when there is none."""
        row = c.execute("SELECT id FROM entries WHERE board = ? AND name = ? AND score = ? AND level = ? "
                        "AND verified = 0 ORDER BY id DESC LIMIT 1",
                        (s.board, s.name, s.score, s.level)).fetchone()
        if row is None:
            return False
        c.execute("UPDATE entries SET verified = 1 WHERE id = ?", (row[0],))
        return True

    def count(self, board):
        return self.query("SELECT COUNT(*) FROM entries WHERE board = ?", (board,))[0][0]

    # ---- the verification queue ----

    def enqueue(self, submission, demo, mode, worker):
        """Commits a pending job held by `worker`; returns its id."""
        s = submission
        now = time.time()
        with self.transaction() as c:
            return self.insert_job(c, (s.board, s.name, s.score, s.level, demo, mode, now, worker, now))

    def claim(self, job_id, worker):
        """Renews the claim on a job this worker holds; False when another worker has taken it over."""
        with self.transaction() as c:
            c.execute("UPDATE pending SET claimed_at = ? WHERE id = ? AND claimed_by = ?",
                      (time.time(), job_id, worker))
            return c.rowcount == 1

    def claim_stale(self, worker, stale_after, limit):
        """Takes over jobs whose claim is older than stale_after seconds (their server died); returns them."""
        cutoff = time.time() - stale_after
        taken = []
        with self.transaction() as c:
            ids = [row[0] for row in c.execute(
                "SELECT id FROM pending WHERE claimed_at < ? ORDER BY id LIMIT ?", (cutoff, limit)).fetchall()]
        for job_id in ids:
            with self.transaction() as c:
                c.execute("UPDATE pending SET claimed_by = ?, claimed_at = ? WHERE id = ? AND claimed_at < ?",
                          (worker, time.time(), job_id, cutoff))
                if c.rowcount == 1:
                    row = c.execute("SELECT id, board, name, score, level, demo, claimed_by, mode FROM pending "
                                    "WHERE id = ?", (job_id,)).fetchone()
                    taken.append(Job(*row))
        return taken

    def finish(self, job, verdict, verifying):
        """Removes the job and, when its replay reached the result, enters or marks it, all in one transaction.
        Returns "accepted", "marked", "refused", "used" (that game was counted before), or "lost" when
        another worker had taken the job over."""
        s = job.submission
        with self.transaction(s.board) as c:
            c.execute("DELETE FROM pending WHERE id = ? AND claimed_by = ?", (job.id, job.worker))
            if c.rowcount != 1:
                return "lost"
            if not verdict.accepted:
                return "refused"
            if c.execute("SELECT 1 FROM played WHERE hash = ?", (verdict.played,)).fetchone():
                return "used"
            if verifying:
                self.insert_entry(c, s, True)
            elif not self.mark_verified(c, s):
                return "refused"
            c.execute("INSERT INTO played (hash, board, created) VALUES (?, ?, ?)", (verdict.played, s.board,
                                                                                      time.time()))
            return "accepted" if verifying else "marked"

    def pending_count(self):
        return self.query("SELECT COUNT(*) FROM pending", ())[0][0]

    # ---- schema ----

    def prepare(self, statements):
        with self.connection() as db:
            self.begin(db, None, schema=True)
            c = Cursor(self, db)
            for statement in statements:
                c.execute(statement)
            present = self.entry_columns(c)
            for name, kind in ADDED_ENTRY_COLUMNS:
                if name not in present:
                    c.execute("ALTER TABLE entries ADD COLUMN %s %s" % (name, kind.replace("%s", self.real_type)))
            for board in range(1, protocol.BOARD_COUNT + 1):
                c.execute("INSERT INTO boards (board) VALUES (?) ON CONFLICT DO NOTHING", (board,))
            db.commit()


class Cursor:
    """A cursor that speaks the store's placeholder dialect."""

    def __init__(self, store, db):
        self.store = store
        self.cursor = db.cursor()

    def execute(self, text, params=()):
        self.cursor.execute(self.store.sql(text), params)
        return self.cursor

    @property
    def rowcount(self):
        return self.cursor.rowcount


class Job:
    """A pending verification: the result as submitted, its demo and who holds it."""

    def __init__(self, job_id, board, name, score, level, demo, worker, mode):
        self.id = job_id
        self.submission = protocol.Submission(board, name, score, level)
        self.demo = bytes(demo)
        self.worker = worker
        self.verifying = mode == "verify"


class SQLiteStore(Store):
    def __init__(self, path, keep):
        super().__init__(keep)
        self.path = path
        self.prepare(SQLITE_SCHEMA)

    def connect(self):
        db = sqlite3.connect(self.path, timeout=BUSY_TIMEOUT_SECONDS, isolation_level=None,
                             check_same_thread=False)
        db.execute("PRAGMA journal_mode=WAL")
        db.execute("PRAGMA synchronous=FULL")
        return db

    def begin(self, db, board, schema=False):
        # IMMEDIATE takes the write lock at once: two writers never deadlock on a lock upgrade.
        db.execute("BEGIN IMMEDIATE" if board is not None or schema else "BEGIN")

    def insert_job(self, c, values):
        c.execute("INSERT INTO pending (board, name, score, level, demo, mode, created, claimed_by, claimed_at) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", values)
        return c.cursor.lastrowid

    def entry_columns(self, c):
        return {row[1] for row in c.execute("PRAGMA table_info(entries)").fetchall()}


class PostgresStore(Store):
    placeholder = "%s"
    real_type = "DOUBLE PRECISION"
    SCHEMA_LOCK = 0x6B6976  # one advisory lock for creating the schema

    def __init__(self, url, keep):
        import psycopg  # only a PostgreSQL server needs it

        self.psycopg = psycopg
        super().__init__(keep)
        self.url = url
        self.prepare(POSTGRES_SCHEMA)

    def connect(self):
        return self.psycopg.connect(self.url, connect_timeout=BUSY_TIMEOUT_SECONDS)

    def query(self, text, params):
        # One statement needs no transaction of its own: a single round trip in autocommit.
        with self.connection() as db:
            db.autocommit = True
            try:
                return db.execute(self.sql(text), params).fetchall()
            finally:
                db.autocommit = False

    def begin(self, db, board, schema=False):
        # psycopg opens the transaction with the first statement.
        if schema:
            db.execute("SELECT pg_advisory_xact_lock(%s)", (self.SCHEMA_LOCK,))
        if board is not None:
            db.execute("SELECT board FROM boards WHERE board = %s FOR UPDATE", (board,))

    def insert_job(self, c, values):
        c.execute("INSERT INTO pending (board, name, score, level, demo, mode, created, claimed_by, claimed_at) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id", values)
        return c.cursor.fetchone()[0]

    def entry_columns(self, c):
        rows = c.execute("SELECT column_name FROM information_schema.columns WHERE table_name = 'entries'").fetchall()
        return {row[0] for row in rows}


def open_store(database, keep):
    """A store for a PostgreSQL connection URL (postgresql://...), an sqlite:/// URL or a plain file path."""
    scheme = urllib.parse.urlsplit(database).scheme
    if scheme in ("postgresql", "postgres"):
        return PostgresStore(database, keep)
    if scheme == "sqlite":
        return SQLiteStore(urllib.parse.urlsplit(database).path, keep)
    return SQLiteStore(database, keep)
