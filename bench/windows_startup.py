#!/usr/bin/env python3
"""Start-up time of the Windows edition under wine against the Linux build, side by side in one run.

Each run starts the game in a fresh folder on one Xvfb display and times it from the start of the process
to the first drawn picture in its window (the intro's first frame: start-up has loaded the archive, the
catalogues and the tables and presented a frame). Linux and wine runs alternate, so both see the same
machine load. The wine prefix is booted once beforehand and its wineserver kept running, as a player's
would be. Prints min/median/max of each and the ratio of the medians.

Usage: bench/windows_startup.py [RUNS]   (after scripts/windows.sh; default 5 runs of each)
"""
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
sys.path.insert(0, os.path.join(SOURCE, "tests", "windows"))
import kivharness  # noqa: E402
import wineprefix  # noqa: E402

BUILD = os.path.join(SOURCE, "build")
KIV_EXE = os.path.join(SOURCE, "build-windows", "kiv.exe")
DRAWN_MEAN = 0.01  # brighter than the black of a window not drawn yet
TIMEOUT = 60
POLL = 0.05


def first_drawn_frame(game):
    """Seconds from the process start to the first drawn picture in the game's window."""
    game.find_window(TIMEOUT)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if game.window_mean() > DRAWN_MEAN:
            return time.monotonic() - game.started
        time.sleep(POLL)
    raise RuntimeError("no picture within %ds" % TIMEOUT)


def timed(start):
    game = start()
    try:
        return first_drawn_frame(game)
    finally:
        game.close()


def summary(name, times):
    return "%-22s min %.2f s  median %.2f s  max %.2f s" % (name, min(times), statistics.median(times), max(times))


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    if not os.path.exists(KIV_EXE):
        print("build-windows/kiv.exe is missing: run scripts/windows.sh first")
        return 2
    display = kivharness.Display()
    prefix = wineprefix.WinePrefix(display.name)
    env = {k: prefix.env[k] for k in ("WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES")}
    linux, windows = [], []
    try:
        for _ in range(runs):
            linux.append(timed(lambda: kivharness.Game(display, BUILD)))
            windows.append(timed(lambda: kivharness.Game(display, BUILD, program=["wine", KIV_EXE], extra_env=env)))
    finally:
        prefix.close()
        display.close()
    print(summary("Linux kiv", linux))
    print(summary("kiv.exe under wine", windows))
    print("ratio of medians (wine / Linux): %.2f" % (statistics.median(windows) / statistics.median(linux)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
