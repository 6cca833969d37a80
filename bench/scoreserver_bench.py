#!/usr/bin/env python3
"""Score server figures (not a test): the server CPU one verification costs, and hsGet.php requests per
second under gunicorn with one and with four worker processes, on SQLite and on PostgreSQL.

Usage: bench/scoreserver_bench.py [BUILD_DIR]   (run with the system Python, which has psycopg and gunicorn;
wrk is used for the load when installed, otherwise a small Python client)
"""
import concurrent.futures
import http.client
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "scoreserver"))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "content"))
if len(sys.argv) > 1:
    os.environ["KIV_BUILD_DIR"] = os.path.abspath(sys.argv[1])
import pgcluster  # noqa: E402
import serverharness as h  # noqa: E402
import weave_demo  # noqa: E402
from kivscores import protocol, verify  # noqa: E402

REPEATS = 5
LOAD_SECONDS = 10
CONNECTIONS = 32


def cpu_now():
    own = resource.getrusage(resource.RUSAGE_SELF)
    children = resource.getrusage(resource.RUSAGE_CHILDREN)
    return own.ru_utime + own.ru_stime + children.ru_utime + children.ru_stime


class WholeSetReplayer(verify.Replayer):
    """The server's replay with the ship kept alive, so the weave demo plays the whole set to its end."""

    def command(self):
        command = super().command()
        return command[:-1] + ["--invulnerable", command[-1]]


def verification_cpu(replayer, submission, demo):
    """(minimum, median) server CPU seconds of check(), this process and its children together."""
    times = []
    for _ in range(REPEATS):
        before = cpu_now()
        verdict = replayer.check(submission, demo)
        times.append(cpu_now() - before)
    assert verdict.accepted, verdict.reason
    times.sort()
    return times[0], times[len(times) // 2]


def verification_figures():
    limits = verify.Limits()
    game_over = h.still_demo(1500)
    state = h.replay(game_over)
    rows = []
    replayer = verify.Replayer(h.KIVREPLAY, h.PACK, limits)
    submission = protocol.Submission(1, "BEN", state["score"], state["position"] + 1)
    label = "game over on stage 1 (%d ticks)" % state["ticks"]
    rows.append((label,) + verification_cpu(replayer, submission, game_over))
    whole = weave_demo.weave(60000)
    whole_replayer = WholeSetReplayer(h.KIVREPLAY, h.PACK, limits)
    whole_state = whole_replayer.replay(whole)
    submission = protocol.Submission(1, "BEN", whole_state["score"] & 0xFFFFFFFF, whole_state["position"] + 1)
    rows.append(("whole SET 1, %s (%d ticks)" % (whole_state["end"], whole_state["ticks"]),)
                + verification_cpu(whole_replayer, submission, whole))
    return rows


def start_gunicorn(database, workers):
    folder = tempfile.mkdtemp(prefix="kivbench-")
    log_path = os.path.join(folder, "log")
    env = dict(os.environ, KIV_SCORE_TOKEN=h.TOKEN, KIV_SCORE_DATABASE=database, KIV_SCORE_READ_RATE="0",
               KIV_SCORE_SUBMIT_RATE="0", KIV_SCORE_QUIET="1")
    log = open(log_path, "wb")
    process = subprocess.Popen([h.PYTHON, "-m", "gunicorn", "--chdir", h.SERVER_DIR, "--bind", "127.0.0.1:0",
                                "--workers", str(workers), "wsgi:application"], env=env, stdout=log, stderr=log)
    log.close()
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        with open(log_path) as f:
            found = re.search(r"Listening at: http://127\.0\.0\.1:(\d+)", f.read())
        if found:
            time.sleep(1.0)  # the workers boot
            return process, int(found.group(1)), folder
        time.sleep(0.1)
    raise RuntimeError("gunicorn did not start")


def python_load(port, seconds):
    def client(_):
        done = 0
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            c = http.client.HTTPConnection("127.0.0.1", port)
            c.request("GET", "/hsGet.php?rand=%d&board=1" % done)
            c.getresponse().read()
            c.close()
            done += 1
        return done

    with concurrent.futures.ThreadPoolExecutor(CONNECTIONS) as pool:
        return sum(pool.map(client, range(CONNECTIONS))) / seconds


def requests_per_second(port):
    url = "http://127.0.0.1:%d/hsGet.php?rand=1&board=1" % port
    if shutil.which("wrk"):
        out = subprocess.run(["wrk", "-t", "4", "-c", str(CONNECTIONS), "-d", "%ds" % LOAD_SECONDS, url],
                             capture_output=True, text=True).stdout
        non2xx = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
        assert not non2xx, out
        return float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1)), "wrk"
    return python_load(port, LOAD_SECONDS), "python client"


def board_figures():
    rows = []
    backends = [h.SQLiteDatabases()]
    try:
        backends.append(h.PostgresDatabases())
    except pgcluster.Unavailable as why:
        print("PostgreSQL figures skipped: %s" % why)
    for databases in backends:
        database = databases.new()
        store = h.open_store(database)
        for n in range(10):
            store.add(protocol.Submission(1, "B%02d" % n, 1000 * n, 1), verified=False)
        store.close()
        for workers in (1, 4):
            process, port, folder = start_gunicorn(database, workers)
            try:
                rate, tool = requests_per_second(port)
            finally:
                process.terminate()
                process.wait()
                shutil.rmtree(folder, ignore_errors=True)
            rows.append((databases.name, workers, rate, tool))
        databases.close()
    return rows


def main():
    print("verification (server CPU seconds, min / median of %d):" % REPEATS)
    for what, low, median in verification_figures():
        print("  %-45s %.3f / %.3f" % (what, low, median))
    print("hsGet.php under gunicorn (%d connections, %d s):" % (CONNECTIONS, LOAD_SECONDS))
    for backend, workers, rate, tool in board_figures():
        plural = "s" if workers > 1 else " "
        print("  %-10s %d worker%s  %8.0f requests/s (%s)" % (backend, workers, plural, rate, tool))


if __name__ == "__main__":
    main()
