"""The Windows edition under wine, in one fresh prefix with one wineserver for the whole batch: the same game
as the Linux build (a table of demos gives the same kivreplay line from both builds, and a demo recorded by
either build plays the same on the other), kiv.exe from the zip on Xvfb (window, intro, title, Esc, the
score file, the missing archive), its icon resource, and the damaged-file start-ups of the end-to-end suite.

Exits 77 (skip) with a message when wine, Xvfb or the Windows build is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zipfile
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
sys.path.insert(0, os.path.join(SOURCE, "tests", "content"))
import kivharness  # noqa: E402
import kivruns  # noqa: E402
import random_demo  # noqa: E402
import test_damaged_files as damaged  # noqa: E402
import weave_demo  # noqa: E402
import wineprefix  # noqa: E402

SKIP = 77
BUILD = os.path.abspath(os.environ.get("KIV_BUILD_DIR", os.path.join(SOURCE, "build")))
WINDOWS_BUILD = os.path.abspath(os.environ.get("KIV_WINDOWS_BUILD_DIR", os.path.join(SOURCE, "build-windows")))
ZIP = os.path.join(WINDOWS_BUILD, "kiv-windows.zip")
KIVREPLAY = os.path.join(BUILD, "tools", "kivreplay", "kivreplay")
KIVREPLAY_EXE = os.path.join(WINDOWS_BUILD, "tools", "kivreplay", "kivreplay.exe")
HTTPGET_EXE = os.path.join(WINDOWS_BUILD, "kivhttpget.exe")
PE_STAMP = os.path.join(SOURCE, "cmake", "pe_stamp.py")
EDITION_STAMPS = os.path.join(SOURCE, "tools", "patchers", "edition_stamps.h")
ZIP_FILES = {"kiv.exe", "kiv.dat", "blankfix.exe", "colorfix.exe", "README.txt"}
REPLAY_SECONDS = 120
WINDOW_SECONDS = 60      # kiv.exe's first window under wine, on a loaded machine
DRAWN_SECONDS = 30       # from the window to a drawn picture
SCORE_FILE = "kivhi3_0_0.dat"
MISSING_ARCHIVE = "Ack!  Error 202: Unable to open datafile kiv.dat\n\n"
ICON_RESOURCE = "--type=14 --name=101 "  # wrestool's line of the icon group 101
# A picture counts as drawn when it is neither the black of a window not yet drawn nor the white of an
# empty DirectDraw window.
DRAWN_MEAN = (0.01, 0.9)
# The title screen's play field, compared between the builds: the share of sampled pixels alike.
FIELD_MATCH = 0.9
# The comparison allows a pixel or two either way of the client area's place.
FRAME_SLACK = range(-2, 3)
CLOSE_ATTEMPTS = 3
CLOSE_SECONDS = 10
# The intro plays to its end by itself (keys do not reach the game under wine on Xvfb, see below).
TITLE_SECONDS = 90
SAMPLE_STEP = 4
TITLE_SETTLE_SECONDS = 1.5  # the title's entries slide in
# Demo lengths in ticks: long enough for an invulnerable run to clear its stage (a stage lasts two to four
# minutes), a set or the boss run; random play long enough to lose every life.
STAGE_TICKS = 2 * 4 * 60 * 60
SHORT_TICKS = 3600
SET_TICKS = 5 * 4 * 60 * 60
BOSS_RUN_TICKS = 8 * 4 * 60 * 60
RANDOM_TICKS = 20000

prefix = None
display = None
game_dir = None


def setUpModule():
    global prefix, display, game_dir
    display = kivharness.Display()
    prefix = wineprefix.WinePrefix(display.name)
    game_dir = tempfile.mkdtemp(prefix="kivzip-")
    with zipfile.ZipFile(ZIP) as z:
        z.extractall(game_dir)


def tearDownModule():
    if prefix:
        prefix.close()
    if display:
        display.close()
    if game_dir:
        shutil.rmtree(game_dir, ignore_errors=True)


def wine_env():
    """What a game under wine needs beyond the harness's own environment."""
    return {k: prefix.env[k] for k in ("WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES")}


class WindowsGame(kivharness.Game):
    """kiv.exe from the unpacked zip, run in a folder of its own as the harness runs kiv."""

    def __init__(self, **kwargs):
        super().__init__(display, game_dir, program=["wine", os.path.join(game_dir, "kiv.exe")],
                         extra_env=wine_env(), **kwargs)

    def close_window(self):
        """The close request, sent again while the game has not ended (a request that comes while wine is
        still setting the window up is not passed on)."""
        for _ in range(CLOSE_ATTEMPTS):
            super().close_window()
            try:
                self.process.wait(timeout=CLOSE_SECONDS)
                return
            except subprocess.TimeoutExpired:
                pass

    def skip_intro(self, timeout=DRAWN_SECONDS):
        """Waits for the first picture; the intro then plays on (no keys, see key)."""
        wait_drawn(self, timeout)

    def key(self, name, hold=0.15):
        """Keys cannot be given to kiv.exe here: typed through XTEST after xdotool windowfocus, or sent to its
        window, they never reach the library's DirectInput keyboard under wine on Xvfb (also with wine's own
        window frames, Managed=N, or its virtual desktop), and after windowfocus the game no longer ends on
        the close request."""
        raise unittest.SkipTest("keys do not reach kiv.exe under wine on Xvfb (%s)" % name)


windows_game = WindowsGame


# --- the demo table ----------------------------------------------------------------------------------

def demo_table():
    """(name, demo bytes, kivreplay options): every stage alone in several modes and skills, both sets, the
    boss run, and random play."""
    cases = []
    modes = (0, 3, 4, 5, 6)
    for level in range(len(kivruns.LEVEL_LETTERS)):
        mode = modes[level % len(modes)]
        skill = kivruns.SKILLS[level % len(kivruns.SKILLS)]
        # Every other stage without invulnerability and shorter, so deaths and continues play too.
        invulnerable = level % 2 == 0
        options = ("--invulnerable",) if invulnerable else ()
        ticks = STAGE_TICKS if invulnerable else SHORT_TICKS
        demo = weave_demo.weave(ticks, seed=level + 1, position=level, skill=skill, score_attack=1, mode=mode)
        cases.append(("stage %s mode %d skill %d" % (kivruns.LEVEL_LETTERS[level], mode, skill), demo, options))
    for course in (0, 1):
        demo = weave_demo.weave(SET_TICKS, seed=20 + course, course=course, skill=5 - course)
        cases.append(("set %d" % (course + 1), demo, ("--invulnerable",)))
    cases.append(("boss run", weave_demo.weave(BOSS_RUN_TICKS, seed=30, boss_run=1, skill=6), ("--invulnerable",)))
    for n, mode in enumerate(range(len(kivruns.MODE_NAMES))):
        demo = random_demo.random_demo(RANDOM_TICKS, seed=40 + n, mode=mode, skill=kivruns.SKILLS[n % 4])
        cases.append(("random mode %d" % mode, demo, ()))
    return cases


def write_run_folder(demo):
    """A folder with the built kiv.dat and the demo; returns (folder, demo path)."""
    work = tempfile.mkdtemp(prefix="kivcross-")
    shutil.copy(os.path.join(BUILD, "kiv.dat"), work)
    path = os.path.join(work, "run.dmo")
    with open(path, "wb") as f:
        f.write(demo)
    return work, path


def replay_both(demo, options=()):
    """The last line kivreplay prints on Linux and kivreplay.exe under wine, each in a folder of its own."""
    lines = []
    for command in ([KIVREPLAY], ["wine", KIVREPLAY_EXE]):
        work, path = write_run_folder(demo)
        try:
            code, out, err = wineprefix.run_to_files(command + ["--dir", work, *options, path], prefix.env,
                                                     REPLAY_SECONDS)
            out = out.replace("\r\n", "\n").strip().splitlines()
            lines.append((code, out[-1] if out else "", err[-400:]))
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return lines


class CrossBuildDemos(unittest.TestCase):
    def assert_alike(self, name, demo, options=()):
        (linux_exit, linux, linux_err), (wine_exit, windows, wine_err) = replay_both(demo, options)
        self.assertEqual(linux_exit, 0, "%s on Linux: %s" % (name, linux_err))
        self.assertEqual(wine_exit, 0, "%s under wine: %s" % (name, wine_err))
        self.assertTrue(linux.startswith('{"ticks":'), linux)
        self.assertEqual(windows, linux, name)
        return linux

    def test_every_demo_of_the_table_gives_one_result_line_on_both_builds(self):
        cases = demo_table()
        self.assertGreaterEqual(len(cases), 20)
        ends = set()
        for name, demo, options in cases:
            with self.subTest(name):
                line = self.assert_alike(name, demo, options)
                ends.add(line.split('"end":"')[1].split('"')[0])
        # The table reaches the ways a run can end.
        self.assertLessEqual({"demo-end", "game-over", "set-complete"}, ends)

    def record(self, game):
        """Records a short game through the front end (Extras, Record a Demo, as the player would) and returns
        the demo's bytes."""
        game.wait_window()
        game.keys("Down", "Down", "Return")  # extras
        time.sleep(0.6)
        game.keys("Down", "Up", "Return")  # Record a Demo
        time.sleep(0.8)
        game.keys("r", "u", "n", "Return")
        time.sleep(1.0)
        game.keys("Return", "Return", "Return")
        time.sleep(1.0)
        game.keys("z", "z")
        time.sleep(1.5)
        game.keys("Left", "Left", "Right", "z", "Up", pause=0.4)
        time.sleep(2.0)
        game.key("Escape")  # ends the recording and the run
        demo = kivharness.read_bytes(game.wait_file("run.dmo", timeout=20))
        self.assertEqual(demo[:1], b"7")
        self.assertGreater(len(demo), 11 + 3 * 60, "fewer ticks recorded than were played")
        return demo

    def test_a_demo_recorded_by_the_game_plays_the_same_on_both_builds(self):
        # Recorded by the Linux game: keys typed on Xvfb do not reach kiv.exe's DirectInput keyboard under
        # wine, so the Windows game cannot be played from here.
        game = kivharness.Game(display, BUILD)
        try:
            demo = self.record(game)
        finally:
            game.close()
        line = self.assert_alike("recorded on Linux", demo)
        self.assertIn('"ticks":%d,' % (len(demo) - 11), line)


# --- kiv.exe on the screen ----------------------------------------------------------------------------

def window_shot(game):
    """The game window's pixels as the X server shows them (what wine drew, frame and all)."""
    path = os.path.join(game.dir, "window.png")
    subprocess.run(["import", "-window", str(game.window), path], env=game.env, check=True, capture_output=True,
                   timeout=20)
    return kivharness.rgb_pixels(path)


def wait_drawn(game, timeout=DRAWN_SECONDS):
    """Waits until the window shows a picture; returns its mean brightness."""
    deadline = time.monotonic() + timeout
    mean = game.window_mean()
    while time.monotonic() < deadline and not DRAWN_MEAN[0] < mean < DRAWN_MEAN[1]:
        time.sleep(0.2)
        mean = game.window_mean()
    return mean


def field_alike(linux, windows, dx, dy):
    """The share of sampled play-field pixels of the Linux window found in the Windows one at (dx, dy)."""
    same = total = 0
    for y in range(0, 600, SAMPLE_STEP):
        for x in range(kivharness.FIELD_LEFT, kivharness.FIELD_LEFT + kivharness.FIELD_WIDTH, SAMPLE_STEP):
            if x + dx >= windows[0] or y + dy >= windows[1]:
                continue
            total += 1
            same += kivharness.pixel(linux, x, y) == kivharness.pixel(windows, x + dx, y + dy)
    return same / total if total else 0.0


def client_offset(windows):
    """Where the 800x600 client area sits in the X window: with no window manager wine's X window is the
    client area itself; where wine draws a frame of its own, equal borders and the caption above."""
    border = (windows[0] - 800) // 2
    return border, windows[1] - 600 - border


def best_field_match(linux, windows):
    """The best share at the client area's place, give or take a pixel or two."""
    x, y = client_offset(windows)
    return max(field_alike(linux, windows, x + dx, y + dy) for dx in FRAME_SLACK for dy in FRAME_SLACK)


def wait_title(linux_shot, game, timeout=TITLE_SECONDS):
    """Waits until the window shows the title's play field as the Linux build drew it; the last share."""
    deadline = time.monotonic() + timeout
    share = best_field_match(linux_shot, window_shot(game))
    while share <= FIELD_MATCH and time.monotonic() < deadline:
        time.sleep(1.0)
        share = best_field_match(linux_shot, window_shot(game))
    return share


class GameUnderWine(unittest.TestCase):
    def start(self, game):
        self.addCleanup(game.close)
        return game

    def test_window_intro_title_close_and_the_default_score_file(self):
        # The Linux title first, alone on the display, as the picture to compare with.
        linux = self.start(kivharness.Game(display, BUILD))
        linux.wait_window()
        time.sleep(TITLE_SETTLE_SECONDS)
        linux_shot = window_shot(linux)
        linux.key("Escape")
        self.assertEqual(linux.wait_exit(), 0)
        windows = self.start(windows_game())
        windows.find_window(WINDOW_SECONDS)
        self.assertTrue(DRAWN_MEAN[0] < wait_drawn(windows) < DRAWN_MEAN[1], "the intro is not drawn under wine")
        share = wait_title(linux_shot, windows)
        if share <= FIELD_MATCH:
            kept = tempfile.mkdtemp(prefix="kivwine-title-")
            for g in (linux, windows):
                shutil.copy(g.path("window.png"), os.path.join(kept, "%s.png" % ("windows" if g is windows else "linux")))
            self.fail("the title's play field differs between the builds (%.3f alike; both in %s)" % (share, kept))
        # The close button's request: the same single way out as Esc on the title.
        windows.close_window()
        self.assertEqual(windows.wait_exit(30), 0)
        self.assertEqual(windows.messages(), "")
        self.assertFalse(os.path.exists(windows.path("kiv.tmp")))
        data, entries = kivharness.read_score_file(windows.path(SCORE_FILE))
        self.assertEqual(len(data), 292)
        self.assertEqual(entries, kivharness.read_score_file(linux.wait_file(SCORE_FILE))[1])
        self.assertEqual({e[0] for e in entries}, {"KIV"})

    def test_a_folder_without_kiv_dat_gives_error_202(self):
        game = windows_game(archive=False)
        self.addCleanup(game.close)
        self.assertEqual(game.wait_exit(WINDOW_SECONDS), 0)
        self.assertEqual(game.messages(), MISSING_ARCHIVE)
        self.assertEqual(sorted(set(os.listdir(game.dir)) - damaged.HARNESS_FILES), [])

    def test_the_packed_game_holds_icon_resource_101(self):
        listing = subprocess.run(["wrestool", "-l", os.path.join(game_dir, "kiv.exe")], capture_output=True,
                                 text=True, check=True).stdout
        self.assertIn(ICON_RESOURCE, listing)
        with zipfile.ZipFile(ZIP) as z:
            self.assertEqual(set(z.namelist()), ZIP_FILES)


# --- the online boards' web client on Windows ------------------------------------------------------

BOARD = b"ABC 560\n3\n" * 10
# Longer than the client's whole-request limit (5 s), shorter than a test should wait.
SLOW_SECONDS = 8
HTTP_SECONDS = 60


class BoardServer(BaseHTTPRequestHandler):
    """A real HTTP server on 127.0.0.1 whose paths each answer one way."""

    def do_GET(self):
        path = self.path.split("?")[0]
        if path == "/board":
            self.answer(200, BOARD)
        elif path == "/missing":
            self.answer(404, b"no such board")
        elif path == "/moved":
            self.send_response(302)
            self.send_header("Location", "/board")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path == "/cut":
            # Announces more than it sends, then closes: an incomplete body.
            self.send_response(200)
            self.send_header("Content-Length", str(len(BOARD) * 2))
            self.end_headers()
            self.wfile.write(BOARD)
            self.wfile.flush()
            self.close_connection = True
        elif path == "/slow":
            time.sleep(SLOW_SECONDS)
            self.answer(200, BOARD)
        elif path == "/huge":
            self.answer(200, b"x" * (2 << 20))
        else:
            self.answer(500, b"")

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class WebClientUnderWine(unittest.TestCase):
    """kiv.exe's transfers go through WinINet with the Linux client's rules: only a complete 2xx body is kept,
    in the named file; on any failure the old file stays as it was and nothing else is left."""

    @classmethod
    def setUpClass(cls):
        cls.server = ThreadingHTTPServer(("127.0.0.1", 0), BoardServer)
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()
        cls.base = "http://127.0.0.1:%d" % cls.server.server_address[1]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def get(self, path, old=None):
        """Runs one download into hso.dat of a fresh folder (holding `old` first when given); returns the
        printed result and the folder's files with their bytes."""
        work = tempfile.mkdtemp(prefix="kivhttp-")
        self.addCleanup(shutil.rmtree, work, True)
        if old is not None:
            with open(os.path.join(work, "hso.dat"), "wb") as f:
                f.write(old)
        started = time.monotonic()
        _, out, _ = wineprefix.run_to_files(["wine", HTTPGET_EXE, self.base + path, "hso.dat"], prefix.env,
                                            HTTP_SECONDS, cwd=work)
        files = {name: kivharness.read_bytes(os.path.join(work, name)) for name in os.listdir(work)}
        return out.strip(), files, time.monotonic() - started

    def test_a_complete_answer_is_kept_and_every_failure_leaves_the_old_file(self):
        result, files, _ = self.get("/board?rand=1&board=1", old=b"old board")
        self.assertEqual((result, files), ("ok", {"hso.dat": BOARD}))
        for path in ("/missing", "/moved", "/cut", "/huge", "/slow"):
            with self.subTest(path):
                result, files, seconds = self.get(path, old=b"old board")
                self.assertEqual((result, files), ("failed", {"hso.dat": b"old board"}))
                if path == "/slow":
                    self.assertLess(seconds, SLOW_SECONDS, "the request outlived its time limit")
        with self.subTest("nothing listens"):
            self.base = "http://127.0.0.1:1"
            self.assertEqual(self.get("/board")[:2], ("failed", {}))


class PackedStamps(unittest.TestCase):
    """colorfix's ID values are the packed executables' link time stamps, and the check catches a change."""

    def stamp_check(self, exe):
        return subprocess.run([sys.executable, PE_STAMP, "check", exe, EDITION_STAMPS, "kMainEditionStamp"],
                              capture_output=True, text=True)

    def test_the_packed_game_carries_colorfix_id_and_another_stamp_fails(self):
        exe = os.path.join(game_dir, "kiv.exe")
        self.assertEqual(self.stamp_check(exe).returncode, 0)
        with tempfile.TemporaryDirectory() as work:
            changed = os.path.join(work, "kiv.exe")
            shutil.copy(exe, changed)
            subprocess.run([sys.executable, PE_STAMP, "stamp", changed, EDITION_STAMPS, "kGrellEditionStamp"],
                           capture_output=True, check=False)
            check = self.stamp_check(changed)
            self.assertEqual(check.returncode, 1)
            self.assertIn("differs from colorfix's 0x5A786B42", check.stderr)


class DamagedFilesUnderWine(damaged.DamagedFiles):
    """The end-to-end suite's damaged-file start-ups, with kiv.exe under wine: the same numbered boxes."""

    @classmethod
    def setUpClass(cls):
        cls.display = display
        cls.archive = kivharness.read_bytes(os.path.join(BUILD, "kiv.dat"))

    @classmethod
    def tearDownClass(cls):
        pass

    def start(self, **kwargs):
        game = windows_game(**kwargs)
        game.find_window = lambda timeout=WINDOW_SECONDS, find=game.find_window: find(max(timeout, WINDOW_SECONDS))
        wait_exit = game.wait_exit
        game.wait_exit = lambda timeout=WINDOW_SECONDS: wait_exit(max(timeout, WINDOW_SECONDS))
        self.addCleanup(game.close)
        return game

    def quit_from_title(self, game):
        """Once a picture is drawn (under wine it comes later than on Linux), the window's close request."""
        wait_drawn(game)
        game.close_window()
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")


def main():
    missing = wineprefix.missing_tools() + [t for t in ("import", "convert", "wrestool") if not shutil.which(t)]
    if missing:
        print("SKIP: %s not installed: the Windows edition was not run under wine" % ", ".join(missing))
        return SKIP
    for path, what in ((ZIP, "scripts/windows.sh"), (KIVREPLAY_EXE, "scripts/windows.sh"), (HTTPGET_EXE, "scripts/windows.sh"),
                       (KIVREPLAY, "scripts/build.sh build")):
        if not os.path.exists(path):
            print("SKIP: %s is missing (built by %s, which needs mingw-w64)" % (path, what))
            return SKIP
    result = unittest.main(exit=False, argv=[sys.argv[0]] + sys.argv[1:], verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
