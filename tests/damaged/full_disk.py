#!/usr/bin/env python3
"""A full disk: kivreplay started in a folder on a small tmpfs filled to the last byte (or with a little
room left, so the temp copy of a table is cut short) reports the numbered error its step names and leaves
the score and settings files there byte for byte as they were; so does a read-only folder.

The tmpfs is mounted directly when this runs as root, otherwise inside a user and mount namespace of its
own (unshare -rm); where neither can mount, the test is skipped (exit 77).

Usage: full_disk.py --replay KIVREPLAY --build BUILD_DIR
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
TMPFS_BYTES = 1 << 20
GAME_ERROR_EXIT = 4
SCORE_FILE = "kivhi3_0_0.dat"  # the default combination's score file, written at start when missing
SETTINGS_FILE = "kivopt.dat"
# A little room: less than the random table's text, so its temp copy is cut short.
ROOM_BYTES = 8192


def fill(folder, leave):
    """Writes a filler file until the file system is full, then frees `leave` bytes of it."""
    path = os.path.join(folder, "filler")
    with open(path, "wb", buffering=0) as f:
        block = b"\0" * 4096
        try:
            while True:
                f.write(block)
        except OSError:
            pass
    if leave:
        os.truncate(path, max(0, os.path.getsize(path) - leave))


def replay(args, folder):
    demo = os.path.join(folder, "..", "run.dmo")
    done = subprocess.run([args.replay, "--max-ticks", "10", demo], cwd=folder, capture_output=True, timeout=120)
    return done.returncode, done.stderr.decode("latin-1")


def case(args, mount, name, files, leave, expected):
    """One folder on the tmpfs: the files given, the disk filled, kivreplay run; problems found."""
    folder = os.path.join(mount, name)
    os.mkdir(folder)
    os.symlink(os.path.abspath(os.path.join(args.build, "kiv.dat")), os.path.join(folder, "kiv.dat"))
    for file, data in files.items():
        with open(os.path.join(folder, file), "wb") as f:
            f.write(data)
    fill(folder, leave)
    code, err = replay(args, folder)
    problems = []
    if code != GAME_ERROR_EXIT or ("Ack!  Error %d: " % expected) not in err or "Sanitizer" in err:
        problems.append("%s: expected error %d, got exit %d: %s" % (name, expected, code, err.strip()[:500]))
    for file, data in files.items():
        with open(os.path.join(folder, file), "rb") as f:
            if f.read() != data:
                problems.append("%s: %s changed" % (name, file))
    left = sorted(f for f in os.listdir(folder) if f.endswith((".tmp", ".new")))
    if left:
        problems.append("%s: left behind %s" % (name, left))
    shutil.rmtree(folder)
    return problems


def read_only_case(args, mount, files):
    """A folder that cannot be written at all (the file system remounted read-only) is error 24 too."""
    folder = os.path.join(mount, "read-only")
    os.mkdir(folder)
    os.symlink(os.path.abspath(os.path.join(args.build, "kiv.dat")), os.path.join(folder, "kiv.dat"))
    for file, data in files.items():
        with open(os.path.join(folder, file), "wb") as f:
            f.write(data)
    if subprocess.run(["mount", "-o", "remount,ro", mount]).returncode != 0:
        return ["read-only: cannot remount the tmpfs read-only"]
    try:
        code, err = replay(args, folder)
    finally:
        subprocess.run(["mount", "-o", "remount,rw", mount])
    if code != GAME_ERROR_EXIT or "Ack!  Error 24: " not in err:
        return ["read-only: expected error 24, got exit %d: %s" % (code, err.strip()[:500])]
    return []


def inside(args, mount):
    """The cases, run with the tmpfs mounted at `mount`."""
    with open(os.path.join(mount, "..", "run.dmo"), "wb") as f:
        f.write(b"7015420000" + b"\x10" * 10)
    old_scores = bytes(range(256)) * 8
    old_settings = b"[002[001[003[255[192[000[001[000[000"
    problems = []
    problems += case(args, mount, "full", {SCORE_FILE: old_scores, SETTINGS_FILE: old_settings}, 0, 24)
    problems += case(args, mount, "little-room", {SCORE_FILE: old_scores, SETTINGS_FILE: old_settings},
                     ROOM_BYTES, 24)
    # The random table is read before the score files: its temp copy fails first.
    problems += case(args, mount, "no-score-file", {SETTINGS_FILE: old_settings}, 0, 24)
    problems += read_only_case(args, mount, {SCORE_FILE: old_scores, SETTINGS_FILE: old_settings})
    for p in problems:
        print(p)
    print("full disk: %d problems" % len(problems))
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--replay", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--inside", help="(internal) the mounted tmpfs to run the cases in")
    args = parser.parse_args()
    args.replay = os.path.abspath(args.replay)
    args.build = os.path.abspath(args.build)
    if args.inside:
        return inside(args, args.inside)
    work = tempfile.mkdtemp(prefix="kivfull-")
    mount = os.path.join(work, "disk")
    os.mkdir(mount)
    options = "size=%d" % TMPFS_BYTES
    script = [sys.executable, "-B", os.path.abspath(__file__), "--replay", args.replay, "--build", args.build,
              "--inside", mount]
    try:
        if os.geteuid() == 0:
            if subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", mount]).returncode != 0:
                print("full disk: cannot mount a tmpfs; skipped")
                return SKIP
            try:
                return subprocess.run(script).returncode
            finally:
                subprocess.run(["umount", mount])
        if not shutil.which("unshare"):
            print("full disk: no unshare to mount a tmpfs with; skipped")
            return SKIP
        probe = subprocess.run(["unshare", "-rm", "mount", "-t", "tmpfs", "-o", options, "tmpfs", mount],
                               capture_output=True)
        if probe.returncode != 0:
            print("full disk: user namespaces cannot mount a tmpfs here; skipped")
            return SKIP
        command = "mount -t tmpfs -o %s tmpfs '%s' && exec \"$@\"" % (options, mount)
        return subprocess.run(["unshare", "-rm", "sh", "-c", command, "sh", *script]).returncode
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
