"""Verifying a result by replaying its demo with kivreplay, and the bounded pool of workers that does it.

The demo is data: it is written to a file in a fresh folder of its own (with a link to the server's
game pack) and kivreplay reads it there. kivreplay runs as a child process under prlimit with limits on
CPU time, address space, file size, open files and core files, in a session of its own that is killed
whole when its wall-clock limit passes; its one JSON line is the only thing read back.
"""

import concurrent.futures
import hashlib
import json
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time

from . import protocol
from .store import Job

DEMO_FILE = "submitted.dmo"
PACK_FILE = "kiv.dat"
ACCEPTED_ENDS = ("game-over", "set-complete")
SCORE_MASK = 2**32 - 1  # kivreplay prints the score as a signed 32-bit value
MAX_OUTPUT_BYTES = 64 * 1024


class Limits:
    """What one replay may use."""

    # memory_bytes 0: no address-space limit (for sanitizer builds, which reserve terabytes).
    def __init__(self, cpu_seconds=10, memory_bytes=1 << 30, wall_seconds=20, max_demo_bytes=1 << 20,
                 max_ticks=500000, file_bytes=64 << 20):
        self.cpu_seconds = cpu_seconds
        self.memory_bytes = memory_bytes
        self.wall_seconds = wall_seconds
        self.max_demo_bytes = max_demo_bytes
        self.max_ticks = max_ticks
        self.file_bytes = file_bytes


class Verdict:
    """accepted with `played`: the SHA-256 of the header and the control bytes the replay used, which the
    store keeps so one game counts once, whatever bytes follow its end."""

    def __init__(self, accepted, reason, played=None):
        self.accepted = accepted
        self.reason = reason
        self.played = played


class Replayer:
    """Runs kivreplay on a demo and judges its end state against the submitted result."""

    def __init__(self, kivreplay, pack, limits, prlimit="prlimit"):
        self.kivreplay = os.path.abspath(kivreplay)
        self.pack = os.path.abspath(pack)
        self.limits = limits
        self.prlimit = shutil.which(prlimit) or prlimit

    def command(self):
        lim = self.limits
        memory = "unlimited" if lim.memory_bytes <= 0 else str(lim.memory_bytes)
        return [self.prlimit, "--cpu=%d" % lim.cpu_seconds, "--as=" + memory,
                "--fsize=%d" % lim.file_bytes, "--core=0", "--nofile=64", "--",
                self.kivreplay, "--max-ticks", str(lim.max_ticks), DEMO_FILE]

    def check(self, submission, demo):
        """The verdict on one submission with its demo."""
        if len(demo) > self.limits.max_demo_bytes:
            return Verdict(False, "demo too large")
        header = protocol.demo_header(demo)
        if header is None:
            return Verdict(False, "not a demo")
        if protocol.board_of_demo(header) != submission.board:
            return Verdict(False, "demo of another board")
        state = self.replay(demo)
        if isinstance(state, Verdict):
            return state
        return judge(submission, state, demo)

    def replay(self, demo):
        """kivreplay's end state as a dict, or a refusing Verdict."""
        folder = tempfile.mkdtemp(prefix="kivverify-")
        try:
            with open(os.path.join(folder, DEMO_FILE), "wb") as f:
                f.write(demo)
            os.symlink(self.pack, os.path.join(folder, PACK_FILE))
            return self.run(folder)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def run(self, folder):
        env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C"}
        process = subprocess.Popen(self.command(), cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            out, _ = process.communicate(timeout=self.limits.wall_seconds)
        except subprocess.TimeoutExpired:
            kill_session(process)
            return Verdict(False, "replay over its time")
        if process.returncode != 0:
            return Verdict(False, "replay failed")
        try:
            lines = out[:MAX_OUTPUT_BYTES].decode("ascii").strip().splitlines()
            return json.loads(lines[-1])
        except (UnicodeError, ValueError, IndexError):
            return Verdict(False, "replay failed")


def kill_session(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.communicate()


def judge(submission, state, demo):
    """Accepted only for a game that ended with exactly the submitted score at the submitted stage."""
    try:
        end = state["end"]
        score = int(state["score"]) & SCORE_MASK
        level = int(state["position"]) + 1
        ticks = int(state["ticks"])
    except (KeyError, TypeError, ValueError):
        return Verdict(False, "replay failed")
    if end not in ACCEPTED_ENDS:
        return Verdict(False, "demo ends before the game (%s)" % end)
    if score != submission.score:
        return Verdict(False, "score not reached")
    if level != submission.level:
        return Verdict(False, "stage not reached")
    played = hashlib.sha256(demo[: protocol.DEMO_HEADER_SIZE + ticks]).hexdigest()
    return Verdict(True, "verified", played)


class Busy(Exception):
    """The queue is full: the upload is refused and nothing is stored."""


class Pool:
    """A fixed number of replay workers and a bounded queue in front of them, one per server process.

    A job is committed to the store before it is replayed; a sweeper takes over jobs whose server died
    (their claim older than claim_timeout seconds)."""

    SWEEP_SECONDS = 2.0

    def __init__(self, store, replayer, workers, queue_limit, claim_timeout, log):
        self.store = store
        self.replayer = replayer
        self.workers = workers
        self.slots = threading.BoundedSemaphore(workers + queue_limit)
        self.claim_timeout = claim_timeout
        self.log = log
        self.worker_id = "%s:%d:%d" % (os.uname().nodename, os.getpid(), time.time_ns())
        self.executor = concurrent.futures.ThreadPoolExecutor(max_workers=workers,
                                                              thread_name_prefix="kivverify")
        self.stopping = threading.Event()
        self.sweeper = threading.Thread(target=self.sweep, name="kivsweep", daemon=True)
        self.sweeper.start()

    def submit(self, submission, demo, verifying):
        """Queues a verification; its future's result is what finish() returned. Busy when the queue is full."""
        if not self.slots.acquire(blocking=False):
            raise Busy()
        try:
            mode = "verify" if verifying else "mark"
            job_id = self.store.enqueue(submission, demo, mode, self.worker_id)
        except BaseException:
            self.slots.release()
            raise
        job = Job(job_id, submission.board, submission.name, submission.score, submission.level, demo,
                  self.worker_id, mode)
        return self.executor.submit(self.run, job, True)

    def run(self, job, holds_slot):
        try:
            if not self.store.claim(job.id, job.worker):
                return "lost"
            verdict = self.replayer.check(job.submission, job.demo)
            outcome = self.store.finish(job, verdict, job.verifying)
            self.log("verification of job %d on board %d: %s (%s)" % (job.id, job.submission.board, outcome,
                                                                      verdict.reason))
            return outcome
        finally:
            if holds_slot:
                self.slots.release()

    def sweep(self):
        while not self.stopping.wait(self.SWEEP_SECONDS):
            while self.slots.acquire(blocking=False):
                try:
                    jobs = self.store.claim_stale(self.worker_id, self.claim_timeout, 1)
                except Exception as error:  # the database may be away for a while; try again later
                    self.log("sweep failed: %s" % type(error).__name__)
                    jobs = []
                if not jobs:
                    self.slots.release()
                    break
                self.executor.submit(self.run, jobs[0], True)

    def close(self):
        self.stopping.set()
        self.executor.shutdown(wait=True)
