"""The score server against a real database (KIV_TEST_DATABASE=sqlite or postgresql): keep-best-N under
fifty concurrent clients on two server processes, a server killed during submissions, verification by
replay with everything it must refuse, the server's own pages, rate limits and the log."""

import concurrent.futures
import importlib.util
import os
import random
import socket
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serverharness as h  # noqa: E402

BACKEND = os.environ.get("KIV_TEST_DATABASE", "sqlite")
SKIP_EXIT = 77
CLIENTS = 50
SUBMISSIONS_PER_CLIENT = 4
KEEP = 10
SETTLE_SECONDS = 90
databases = None


def setUpModule():
    global databases
    if BACKEND == "postgresql":
        import pgcluster

        try:
            databases = h.PostgresDatabases()
        except pgcluster.Unavailable as why:
            print("scoreserver tests on PostgreSQL skipped: %s" % why, flush=True)
            sys.exit(SKIP_EXIT)
    else:
        databases = h.SQLiteDatabases()


def tearDownModule():
    databases.close()


def name_of(n):
    """Three board characters for a client number."""
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    return alphabet[n // 36 % 36] + alphabet[n % 36] + "Q"


def wait_until(condition, seconds=SETTLE_SECONDS):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("not settled in %d s" % seconds)
        time.sleep(0.2)


class GenuineDemos:
    """Demos of board 1 (Original, Expert, SET 1) and the results kivreplay gives them, made once."""

    demos = None

    @classmethod
    def get(cls, count):
        if cls.demos is None or len(cls.demos) < count:
            made = [h.still_demo(900 + 23 * i) for i in range(count)]
            with concurrent.futures.ThreadPoolExecutor(8) as pool:
                states = list(pool.map(h.replay, made))
            cls.demos = [(d, s["score"] & 0xFFFFFFFF, s["position"] + 1) for d, s in zip(made, states)]
            assert all(s["end"] == "game-over" for s in states), states
        return cls.demos[:count]


class ServerTest(unittest.TestCase):
    def server(self, *options, database=None, **kw):
        server = h.Server(database or self.database, *options, **kw)
        self.addCleanup(server.close)
        return server

    def setUp(self):
        self.database = databases.new()

    def store(self, keep=KEEP):
        """The test's own view of the database the servers use."""
        store = h.open_store(self.database, keep)
        self.addCleanup(store.close)
        return store


class Boards(ServerTest):
    def test_keep_best_n_under_fifty_clients_on_two_servers(self):
        # The second process is gunicorn serving wsgi.py, as deployed, where gunicorn is installed.
        gunicorn = importlib.util.find_spec("gunicorn") is not None
        if not gunicorn:
            print("gunicorn is missing: both servers are the development server", flush=True)
        unlimited = ("--submit-rate", "0", "--read-rate", "0")
        servers = [self.server(*unlimited, keep=KEEP), self.server(*unlimited, gunicorn=gunicorn, keep=KEEP)]
        rng = random.Random(5)
        scores = rng.sample(range(1, 10**7), CLIENTS * SUBMISSIONS_PER_CLIENT)

        def client(n):
            answers = []
            for k in range(SUBMISSIONS_PER_CLIENT):
                server = servers[(n + k) % 2]
                answers.append(server.submit(name_of(n), scores[n * SUBMISSIONS_PER_CLIENT + k], 1 + k)[0])
                answers.append(server.request("GET", "/hsGet.php?rand=%d&board=1" % n)[0])
            return answers

        with concurrent.futures.ThreadPoolExecutor(CLIENTS) as pool:
            answers = [a for client_answers in pool.map(client, range(CLIENTS)) for a in client_answers]
        self.assertEqual(set(answers), {200})
        best = sorted(scores, reverse=True)[:KEEP]
        for server in servers:
            self.assertEqual([e["score"] for e in server.board()], best)
        self.assertEqual(self.store().count(1), KEEP, "rows beyond the kept entries")

    def test_fifty_uploads_at_once_are_each_verified_exactly_once(self):
        genuine = GenuineDemos.get(CLIENTS // 2)
        options = h.verifying_options("--workers", "2", "--queue", "32")
        servers = [self.server(*options, keep=KEEP)]
        if importlib.util.find_spec("gunicorn") is not None:
            servers.append(self.server(gunicorn=True, keep=KEEP, env={
                "KIV_SCORE_VERIFY": "1", "KIV_SCORE_KIVREPLAY": h.KIVREPLAY, "KIV_SCORE_PACK": h.PACK}))
        else:
            servers.append(self.server(*options, keep=KEEP))
        uploads = []
        for n, (demo, score, level) in enumerate(genuine):
            uploads.append((n, demo, score, level, True))
            uploads.append((n + 100, demo, score + 1, level, False))  # forged: refused

        def client(upload):
            n, demo, score, level, _ = upload
            server = servers[n % 2]
            status, _ = server.upload(demo, name_of(n), score, level)
            read, _ = server.request("GET", "/hsGet.php?rand=1&board=1")  # reads go on meanwhile
            return status, read

        with concurrent.futures.ThreadPoolExecutor(CLIENTS) as pool:
            answers = list(pool.map(client, uploads))
        store = self.store()
        wait_until(lambda: store.pending_count() == 0)
        for (n, _, _, _, real), (status, read) in zip(uploads, answers):
            self.assertEqual(read, 200)
            self.assertIn(status, (200, 202) if real else (403, 202), n)
        board = servers[0].board()
        best = sorted((score for _, score, _ in genuine), reverse=True)[:KEEP]
        self.assertEqual([e["score"] for e in board], best)
        self.assertTrue(all(e["verified"] for e in board))
        self.assertTrue(all(e["name"].startswith("A") for e in board), board)  # no forged result
        self.assertEqual(store.count(1), KEEP)


    def test_a_database_of_the_earlier_server_keeps_its_entries(self):
        if BACKEND != "sqlite":
            self.skipTest("the earlier server stored its boards in SQLite only")
        import sqlite3

        with sqlite3.connect(self.database) as db:
            db.executescript("CREATE TABLE entries (id INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER NOT NULL, "
                             "name TEXT NOT NULL, score INTEGER NOT NULL, level INTEGER NOT NULL);"
                             "INSERT INTO entries (board, name, score, level) VALUES (1, 'OLD', 4321, 3);")
        server = self.server()
        self.assertEqual(server.submit("NEW", 1234, 1), (200, b"OK\n"))
        self.assertEqual([(e["name"], e["score"], e["stage"], e["verified"]) for e in server.board()],
                         [("OLD", 4321, 3, False), ("NEW", 1234, 1, False)])


class Durability(ServerTest):
    def test_a_killed_server_restarts_with_every_committed_entry(self):
        server = self.server("--submit-rate", "0", keep=100000)
        committed = []
        lock = threading.Lock()
        stop = threading.Event()

        def client(n):
            k = 0
            while not stop.is_set():
                score = n * 100000 + k
                try:
                    status, body = server.submit(name_of(n), score, 1, timeout=5)
                except OSError:
                    return
                if status == 200 and body == b"OK\n":
                    with lock:
                        committed.append((name_of(n), score))
                k += 1

        threads = [threading.Thread(target=client, args=(n,)) for n in range(8)]
        for t in threads:
            t.start()
        wait_until(lambda: len(committed) >= 200, 60)
        server.kill()
        stop.set()
        for t in threads:
            t.join()
        restarted = self.server("--read-rate", "0", keep=100000)
        entries = [(e["name"], e["score"]) for e in restarted.board()]
        self.assertEqual(len(entries), len(set(entries)), "an entry was stored twice")
        self.assertFalse(set(committed) - set(entries), "answered OK but lost")

    def test_a_demo_left_by_a_dead_server_is_verified_after_restart(self):
        (demo, score, level), = GenuineDemos.get(1)
        store = self.store()
        store.enqueue(h.kivstore.protocol.Submission(1, "DED", score, level), demo, "verify", "gone:1:1")
        store.enqueue(h.kivstore.protocol.Submission(1, "FAK", score + 5, level), demo, "verify", "gone:1:1")
        server = self.server(*h.verifying_options("--claim-timeout", "0.5"))
        wait_until(lambda: store.pending_count() == 0, 30)
        self.assertEqual([(e["name"], e["score"], e["verified"]) for e in server.board()], [("DED", score, True)])


class Verification(ServerTest):
    def test_only_what_the_demo_reaches_is_kept(self):
        (demo, score, level), = GenuineDemos.get(1)
        server = self.server(*h.verifying_options("--max-demo-bytes", str(len(demo))))
        cut = demo[: len(demo) // 4]
        edited = demo[:11] + bytes(len(demo) - 11)  # no shot fired: the score is not reached
        maniac = h.demo_header(mode=2) + demo[11:]  # Maniac's board 3
        level_run = h.demo_header(score_attack=1) + demo[11:]
        cases = [
            ("forged score", demo, score + 1, level, 1, 403),
            ("another board", demo, score, level, 2, 403),
            ("a demo of another board", maniac, score, level, 1, 403),
            ("a single-level run", level_run, score, level, 1, 403),
            ("cut short", cut, score, level, 1, 403),
            ("edited", edited, score, level, 1, 403),
            ("another stage", demo, score, level + 1, 1, 403),
            ("not a demo", b"6" + demo[1:], score, level, 1, 403),
            ("header only", demo[:11], score, level, 1, 403),
            ("one byte over the limit", demo + b"\0", score, level, 1, 413),
        ]
        for what, body, s, lv, board, status in cases:
            with self.subTest(what):
                self.assertEqual(server.upload(body, "BAD", s, lv, board)[0], status)
        self.assertEqual(server.upload(demo, "BAD", score, level, token="x" * 32)[0], 403)
        self.assertEqual(server.submit("BAD", score, level), (202, b"DEMO REQUIRED\n"))
        self.assertEqual(server.board(1) + server.board(2) + server.board(3), [])
        self.assertEqual(server.upload(demo, "YES", score, level), (200, b"OK\n"))
        # One game counts once, however the bytes after its end differ.
        for again in (demo, demo[: len(demo) - 500], demo[:-1] + b"\x01"):
            self.assertEqual(server.upload(again, "TWO", score, level), (403, b"REFUSED\n"))
        self.assertEqual([(e["name"], e["score"], e["stage"], e["verified"]) for e in server.board()],
                         [("YES", score, level, True)])
        self.assertEqual(server.request("GET", "/hsGet.php?rand=3&board=1"),
                         (200, b"YES %d\n%d\n" % (score, level)))
        self.assertEqual(self.store().pending_count(), 0, "a refused demo was kept")

    def test_replay_limits_refuse_what_exceeds_them(self):
        (demo, score, level), = GenuineDemos.get(1)
        for option, value in (("--replay-wall", "0.01"), ("--replay-memory", str(4 << 20)),
                              ("--max-ticks", "1000")):
            with self.subTest(option):
                server = self.server(*h.verifying_options(option, value), database=databases.new())
                self.assertEqual(server.upload(demo, "LIM", score, level)[0], 403)
                self.assertEqual(server.board(), [])

    def test_a_plain_server_marks_the_entries_whose_demo_replays_to_them(self):
        (demo, score, level), = GenuineDemos.get(1)
        server = self.server("--kivreplay", h.KIVREPLAY, "--pack", h.PACK)
        self.assertEqual(server.submit("ONE", score, level), (200, b"OK\n"))
        self.assertEqual(server.submit("TWO", score + 1, level), (200, b"OK\n"))
        self.assertEqual(server.upload(demo, "ONE", score, level), (200, b"VERIFIED\n"))
        self.assertEqual(server.upload(demo, "TWO", score + 1, level), (403, b"REFUSED\n"))
        self.assertEqual([(e["name"], e["verified"]) for e in server.board()], [("TWO", False), ("ONE", True)])
        page = server.request("GET", "/boards")[1].decode()
        self.assertIn("<td>ONE</td><td>%d</td><td>%d</td><td>yes</td>" % (level, score), page)
        plain = self.server(database=databases.new())
        self.assertEqual(plain.upload(demo, "ONE", score, level)[0], 404)


class Requests(ServerTest):
    def test_the_log_escapes_control_characters_and_never_holds_the_token(self):
        (demo, score, level), = GenuineDemos.get(1)
        server = self.server("--kivreplay", h.KIVREPLAY, "--pack", h.PACK)
        server.submit("ABC", 1, 1)
        server.upload(demo, "ABC", 1, 1)
        for request in (b"GET /%1b[2J%07%0aFORGED%20200?token=" + h.TOKEN.encode() + b" HTTP/1.0",
                        b"GET /\x1b]0;owned\x07\\x HTTP/1.0", b"\x1b[31mJUNK\x00 token=" + h.TOKEN.encode()):
            with socket.create_connection(("127.0.0.1", server.port)) as s:
                s.sendall(request + b"\r\n\r\n")
                s.recv(4096)
        server.stop()
        log = server.log()
        self.assertNotIn(h.TOKEN, log)
        self.assertFalse([c for c in log if (ord(c) < 32 and c != "\n") or ord(c) >= 127], log)
        self.assertIn("GET /\\x1b[2J\\x07\\x0aFORGED 200 404", log)
        self.assertIn("GET /\\x1b]0;owned\\x07\\\\x 404", log)
        self.assertIn("code 400", log)  # the library's own report of the malformed request line
        self.assertIn("POST /hsDemo.php 403", log)

    def test_rate_and_size_limits(self):
        server = self.server("--submit-rate", "3", "--read-rate", "0")
        self.assertEqual([server.submit("ABC", n, 1)[0] for n in range(4)], [200, 200, 200, 429])
        self.assertEqual(server.request("GET", "/hsGet.php?rand=1&board=1")[0], 200)
        self.assertEqual(server.request("GET", "/hsGet.php?rand=1&board=1&x=" + "9" * 2000)[0], 414)
        self.assertEqual(server.request("POST", "/hs.php?x=1", body=b"")[0], 405)
        verifying = self.server(*h.verifying_options(), database=databases.new())
        with socket.create_connection(("127.0.0.1", verifying.port)) as s:
            s.sendall(("POST /hsDemo.php?%s HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"
                       % h.result_query("ABC", 1, 1, 1, h.TOKEN)).encode())
            self.assertIn(b" 411 ", s.recv(4096))


if __name__ == "__main__":
    unittest.main()
