"""What the score server tests share: the server started as a real process (the development server or
gunicorn with wsgi.py) on 127.0.0.1, requests to it, the databases they run against, and demos."""

import http.client
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.parse

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVER_DIR = os.path.join(SOURCE_DIR, "tools", "scoreserver")
SERVER = os.path.join(SERVER_DIR, "scoreserver.py")
BUILD_DIR = os.environ.get("KIV_BUILD_DIR", os.path.join(SOURCE_DIR, "build"))
KIVREPLAY = os.path.join(BUILD_DIR, "tools", "kivreplay", "kivreplay")
PACK = os.path.join(BUILD_DIR, "kiv.dat")
TOKEN = "T0kenT0kenT0kenT0kenT0kenT0ken12"
# The server runs on the system Python, which has the Debian packages psycopg and gunicorn.
PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
START_TIMEOUT_SECONDS = 20
sys.path.insert(0, SERVER_DIR)
from kivscores import store as kivstore  # noqa: E402

# ---- demos ----

FIRE = 16


def demo_header(skill=5, mode=0, course=0, position=0, score_attack=0, boss_run=0):
    values = [0, 1, None, skill, 2, score_attack, 0, mode, boss_run, course]
    return b"7" + bytes(33 + position if v is None else ord("0") + v for v in values)


def still_demo(fire_ticks, ticks=6000, **header):
    """A ship that holds Fire for fire_ticks and never moves: worn down to game over at Expert (on level A of
    the pack, after 4671 ticks)."""
    return demo_header(**header) + bytes([FIRE]) * fire_ticks + bytes(ticks - fire_ticks)


def replay(demo):
    """kivreplay's end state of a demo, run in a folder of its own."""
    folder = tempfile.mkdtemp(prefix="kivtestreplay-")
    try:
        with open(os.path.join(folder, "d.dmo"), "wb") as f:
            f.write(demo)
        os.symlink(PACK, os.path.join(folder, "kiv.dat"))
        out = subprocess.run([KIVREPLAY, "d.dmo"], cwd=folder, capture_output=True, check=True).stdout
        return json.loads(out.decode().strip().splitlines()[-1])
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# ---- databases ----


class SQLiteDatabases:
    name = "sqlite"

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="kivsqlite-")
        self.count = 0

    def new(self):
        self.count += 1
        return os.path.join(self.folder, "scores%d.sqlite" % self.count)

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class PostgresDatabases:
    name = "postgresql"

    def __init__(self):
        import pgcluster

        self.cluster = pgcluster.Cluster(PYTHON)
        self.count = 0

    def new(self):
        self.count += 1
        return self.cluster.new_database("scores%d" % self.count)

    def close(self):
        self.cluster.stop()


def open_store(database, keep=10):
    return kivstore.open_store(database, keep)


# ---- servers ----


class Server:
    """scoreserver.py (or gunicorn running wsgi.py) as a child process, its log in a file."""

    def __init__(self, database, *options, gunicorn=False, keep=10, env=None):
        self.folder = tempfile.mkdtemp(prefix="kivserver-")
        self.log_path = os.path.join(self.folder, "server.log")
        self.database = database
        environment = dict(os.environ, KIV_SCORE_TOKEN=TOKEN, **(env or {}))
        log = open(self.log_path, "wb")
        if gunicorn:
            environment.update(KIV_SCORE_DATABASE=database, KIV_SCORE_KEEP=str(keep), KIV_SCORE_SUBMIT_RATE="0",
                               KIV_SCORE_READ_RATE="0")
            command = [PYTHON, "-m", "gunicorn", "--chdir", SERVER_DIR, "--bind", "127.0.0.1:0",
                       "--worker-class", "gthread", "--threads", "8", "--workers", "1", "wsgi:application"]
        else:
            self.port_file = os.path.join(self.folder, "port")
            command = [PYTHON, SERVER, "--port", "0", "--db", database, "--keep", str(keep),
                       "--port-file", self.port_file, *options]
        self.process = subprocess.Popen(command, env=environment, stdout=log, stderr=log, cwd=self.folder)
        log.close()
        self.port = self.wait_port(gunicorn)

    def wait_port(self, gunicorn):
        deadline = time.monotonic() + START_TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError("the server ended at start: " + self.log())
            if gunicorn:
                found = re.search(r"Listening at: http://127\.0\.0\.1:(\d+)", self.log())
                if found:
                    return int(found.group(1))
            elif os.path.exists(self.port_file):
                with open(self.port_file) as f:
                    return int(f.read())
            time.sleep(0.05)
        raise AssertionError("the server did not start: " + self.log())

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("latin-1")

    def request(self, method, path, body=None, headers=None, timeout=30):
        """(status, body bytes)."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            answer = connection.getresponse()
            return answer.status, answer.read()
        finally:
            connection.close()

    def submit(self, name, score, level, board=1, token=TOKEN, timeout=30):
        return self.request("GET", "/hs.php?" + result_query(name, score, level, board, token), timeout=timeout)

    def upload(self, demo, name, score, level, board=1, token=TOKEN):
        return self.request("POST", "/hsDemo.php?" + result_query(name, score, level, board, token), body=demo,
                            headers={"Content-Type": "application/octet-stream"})

    def board(self, board=1):
        status, body = self.request("GET", "/api/board?board=%d" % board)
        assert status == 200, (status, body)
        return json.loads(body)["entries"]

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.kill()

    def close(self):
        self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)


def result_query(name, score, level, board, token):
    return urllib.parse.urlencode([("token", token), ("name", name), ("score", score), ("level", level),
                                   ("board", board)])


def verifying_options(*more):
    return ("--verify", "--kivreplay", KIVREPLAY, "--pack", PACK, "--submit-rate", "0", "--read-rate", "0") + more
