"""Start-ups of the real program with damaged files: kiv.dat missing or cut short, a 3-byte kivopt.dat, a
10-byte score file, a patch.dat whose image is not a PNG. Each ends in one numbered error box and leaves
the folder as it was, or starts as the settings and score rules say."""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivharness  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
KIVPACK = os.path.join(BUILD, "tools", "kivpack", "kivpack")
SCORE_FILE = "kivhi3_0_0.dat"  # the default skill, game mode and course
SCORE_FILE_BYTES = 4 + 24 * 12
HARNESS_FILES = {"messages.log", "alsa.conf"}
NUMBERED_ERROR = re.compile(r"Ack!  Error (\d+): (.*)\n\n", re.S)


read_bytes = kivharness.read_bytes


def directory_of(archive):
    """(data start, [(name, absolute offset)]) of an archive as the packer writes it."""
    end = archive.index(b"*") + 1
    items = re.findall(rb"\[([^\]]*)\]([^\]]*)\]", archive[:end])
    return end, [(name.decode(), end + int(offset)) for name, offset in items]


def packed(entries):
    """An archive of (name, bytes) entries, written by kivpack itself."""
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "pack")
        os.mkdir(folder)
        for name, data in entries.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        out = os.path.join(work, "out.dat")  # beside the folder: kivpack refuses to pack into it
        subprocess.run([KIVPACK, "build", folder, out], check=True, capture_output=True)
        return read_bytes(out)


def good_score_file():
    """A whole score file: the mark, three key bytes, 24 entries of "KIV" with 1000 points."""
    keys = (5, 9, 13)
    entry = b"".join(bytes([ord(c) + k, 0x21]) for c, k in zip("KIV", keys))
    entry += bytes([3 + keys[0], 1 + keys[2]]) + (1000).to_bytes(4, "little")
    return b"\x40" + bytes(keys) + entry * 24


class DamagedFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = kivharness.Display()
        cls.archive = read_bytes(os.path.join(BUILD, "kiv.dat"))

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self, **kwargs):
        game = kivharness.Game(self.display, BUILD, **kwargs)
        self.addCleanup(game.close)
        return game

    def quit_from_title(self, game):
        """Esc once the title runs (keys pressed while the game still loads are not seen)."""
        time.sleep(0.8)
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def folder(self, game):
        """Every file of the game's folder but the harness's own, with its bytes."""
        return {name: read_bytes(game.path(name)) for name in os.listdir(game.dir) if name not in HARNESS_FILES}

    def expect_one_error(self, game, before, code, text=None):
        """The game ends with exit code 0 after one numbered box, and its folder is as it was."""
        self.assertEqual(game.wait_exit(), 0)
        message = game.messages()
        match = NUMBERED_ERROR.fullmatch(message)
        self.assertIsNotNone(match, "not one numbered error box: %r" % message)
        self.assertEqual(int(match.group(1)), code, message)
        if text is not None:
            self.assertRegex(match.group(2), text)
        after = self.folder(game)
        self.assertEqual(sorted(after), sorted(before), "the failed start-up wrote or removed files")
        for name in before:
            self.assertTrue(after[name] == before[name], "the failed start-up changed %s" % name)

    def test_missing_or_cut_archive_is_one_numbered_error_and_writes_nothing(self):
        data_start, items = directory_of(self.archive)
        first_entry = min(offset for _, offset in items)
        random_table = dict(items)["rand.dat"]
        cases = [
            ("no kiv.dat", None, 202, "^Unable to open datafile kiv.dat$", {}),
            ("cut inside the directory", self.archive[:data_start // 2], 202, "kiv.dat", {}),
            ("the directory alone", self.archive[:data_start], 201, "^Error reading file ", {}),
            ("cut inside the first entry", self.archive[:(first_entry + random_table) // 2], 201, None, {}),
            # A folder in use: its settings and scores come out of a failed start untouched. The cut
            # random table still reads; an entry the rest of start-up needs lies past the end.
            ("cut inside the random table", self.archive[:random_table + 100], 201, None,
             {"kivopt.dat": b"[002[001[003[255[192[000[001[000[000", SCORE_FILE: good_score_file()}),
        ]
        for name, archive, code, text, files in cases:
            with self.subTest(name):
                if archive is not None:
                    files = dict(files, **{"kiv.dat": archive})
                game = self.start(archive=False, files=files)
                self.expect_one_error(game, dict(files), code, text)

    def test_three_byte_settings_file_starts_the_game_as_read(self):
        # Fields past the end read as end-of-file values: the game still starts, in a window, and the
        # file is left as it is (nothing saves it at start-up).
        game = self.start(settings=b"[00")
        game.wait_window()
        self.assertEqual(game.window_size(), (800, 600))
        self.quit_from_title(game)
        self.assertEqual(read_bytes(game.path("kivopt.dat")), b"[00")

    def test_ten_byte_score_file(self):
        marked = good_score_file()[:10]
        with self.subTest("starts with the mark: cut short"):
            game = self.start(files={SCORE_FILE: marked})
            before = {"kiv.dat": self.archive, SCORE_FILE: marked}
            self.expect_one_error(game, before, 2, "^Sudden end of Highscore file!$")
        with self.subTest("no mark: replaced by the default tables"):
            game = self.start(files={SCORE_FILE: b"x" + marked[1:]})
            game.wait_window()
            deadline = time.monotonic() + 10
            while len(read_bytes(game.path(SCORE_FILE))) != SCORE_FILE_BYTES and time.monotonic() < deadline:
                time.sleep(0.05)
            rewritten = read_bytes(game.path(SCORE_FILE))
            self.assertEqual(len(rewritten), SCORE_FILE_BYTES)
            self.assertEqual(rewritten[0], 0x40)
            self.quit_from_title(game)

    def test_patch_image_that_is_not_a_png_is_error_201_with_its_name(self):
        not_png = b"GIF89a: an image, but not a PNG"
        # A system image is named by its bare name, the font by the path start-up asks for.
        for image, named in (("menu01.png", "menu01.png"), ("kivfont.png", "png/system/kivfont.png")):
            with self.subTest(image):
                patch = packed({image: not_png})
                # With a score file in place, start-up writes nothing before it loads the images.
                files = {"patch.dat": patch, SCORE_FILE: good_score_file()}
                game = self.start(files=files)
                before = dict(files, **{"kiv.dat": self.archive})
                self.expect_one_error(game, before, 201, "^Error reading file %s$" % re.escape(named))


if __name__ == "__main__":
    unittest.main()
