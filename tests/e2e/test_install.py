"""The installed game: cmake --install into a temporary prefix, the validators on the desktop files, and the
installed kiv started as a new user would start it (its own HOME and XDG_DATA_HOME, a working folder without
kiv.dat): the window's class and icon, the data folder with its score file and settings, and nothing written
in the prefix or the working folder."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivharness  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
APP_ID = "org.kivtorvo.KivTorvo"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def tree(root):
    """Every file under root with its size and modification time."""
    found = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            st = os.lstat(path)
            found[os.path.relpath(path, root)] = (st.st_size, st.st_mtime_ns)
    return found


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="kivprefix-")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True, capture_output=True)
        cls.installed = tree(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def share(self, *parts):
        return os.path.join(self.prefix, "share", *parts)

    def test_the_install_holds_the_programs_pack_desktop_files_and_readme(self):
        for name in ("bin/kiv", "bin/kivpack", "bin/kivreplay", "share/kiv/kiv.dat",
                     "share/applications/%s.desktop" % APP_ID, "share/metainfo/%s.metainfo.xml" % APP_ID,
                     "share/doc/kivtorvo/README.md"):
            self.assertIn(name, self.installed)
        for size in ICON_SIZES:
            icon = self.share("icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png")
            self.assertEqual(kivharness.image_size(icon), (size, size))
        with open(self.share("applications", APP_ID + ".desktop")) as f:
            entry = dict(line.strip().split("=", 1) for line in f if "=" in line)
        self.assertEqual(entry["StartupWMClass"], "KivTorvo")
        self.assertEqual(entry["Exec"], "kiv")
        self.assertEqual(entry["Icon"], APP_ID)

    def test_desktop_entry_and_metainfo_validate(self):
        checks = (["desktop-file-validate", self.share("applications", APP_ID + ".desktop")],
                  ["appstreamcli", "validate", "--no-net", self.share("metainfo", APP_ID + ".metainfo.xml")])
        for command in checks:
            if shutil.which(command[0]) is None:
                self.skipTest("%s is not installed (scripts/deps.sh test installs it)" % command[0])
            result = subprocess.run(command, capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_new_user_plays_in_the_data_folder(self):
        display = kivharness.Display()
        self.addCleanup(display.close)
        user = tempfile.mkdtemp(prefix="kivuser-")
        self.addCleanup(shutil.rmtree, user, True)
        data = os.path.join(user, "data", "kiv")
        env = {"HOME": os.path.join(user, "home"), "XDG_DATA_HOME": os.path.join(user, "data")}
        os.makedirs(env["HOME"])
        game = kivharness.Game(display, BUILD, archive=False, program=os.path.join(self.prefix, "bin", "kiv"),
                               env_changes=env)
        self.addCleanup(game.close)
        game.find_window()
        self.assertIn('"kivtorvo", "KivTorvo"', game.xprop("WM_CLASS"))
        deadline = time.monotonic() + 2
        while "Icon (32 x 32)" not in game.xprop("_NET_WM_ICON") and time.monotonic() < deadline:
            time.sleep(0.05)
        icon = game.xprop("_NET_WM_ICON")
        self.assertIn("Icon (32 x 32)", icon)
        self.assertIn("Icon (64 x 64)", icon)
        game.skip_intro()
        self.assertTrue(os.path.exists(os.path.join(data, "kivhi3_0_0.dat")))
        self.assertEqual(os.path.realpath(os.path.join(data, "kiv.dat")), self.share("kiv", "kiv.dat"))
        time.sleep(0.5)
        game.keys("Down", "Down", "Down", "Return")  # options
        time.sleep(0.4)
        game.keys(*(["Down"] * 12), "Return")  # Save Options
        expected = kivharness.with_fields(screen=2)
        self.assertEqual(kivharness.wait_for_bytes(os.path.join(data, "kivopt.dat"), expected), expected)
        game.keys("Escape", "Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")
        self.assertEqual(tree(self.prefix), self.installed, "the game wrote in the install prefix")
        self.assertEqual(sorted(set(os.listdir(game.dir)) - {"messages.log", "alsa.conf"}), [])


if __name__ == "__main__":
    unittest.main()
