"""Start-up of the real program: the window, the title picture, F12, screen mode 3, missing files, no sound."""
import os
import sys
import time
import types
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivharness  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
STAGE = os.path.join(BUILD, "content-stage")


def settings_with_mode(mode):
    """kivopt.dat with the default settings but the screen mode."""
    return kivharness.with_fields(screen=mode)


class StartUp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = kivharness.Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self, **kwargs):
        game = kivharness.Game(self.display, BUILD, **kwargs)
        self.addCleanup(game.close)
        return game

    def test_window_shows_the_title_picture_and_f12_saves_it(self):
        game = self.start()
        game.wait_window()
        self.assertEqual(game.window_size(), (800, 600))
        time.sleep(0.5)
        game.key("F12")
        shot = kivharness.rgb_pixels(game.wait_file("kiv0.png"))
        self.assertEqual(shot[:2], (800, 600))
        title = kivharness.rgb_pixels(os.path.join(STAGE, "png", "system", "menu01.png"))
        matches = total = 0
        for y in range(0, 300, 3):
            for x in range(0, 280, 3):
                expected = kivharness.pixel(title, x, y)
                got = kivharness.pixel(shot, 120 + 2 * x, 2 * y)
                total += 1
                matches += all(abs(a - b) <= 24 for a, b in zip(expected, got))
        self.assertGreater(matches / total, 0.9, "the title picture is not on the screenshot")
        game.key("F12")
        game.wait_file("kiv1.png")
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def test_screen_mode_3_opens_a_400x300_window_at_scale_1(self):
        # Without a chosen scale it would be doubled: 800x600 fits the 1024x768 screen.
        game = self.start(settings=settings_with_mode(3), env_changes={"KIV_SCALE": "1"})
        game.wait_window()
        self.assertEqual(game.window_size(), (400, 300))
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)

    def test_missing_archive_is_error_202_and_nothing_else_is_written(self):
        game = self.start(archive=False)
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "Ack!  Error 202: Unable to open datafile kiv.dat\n\n")
        left = sorted(set(os.listdir(game.dir)) - {"messages.log", "alsa.conf"})
        self.assertEqual(left, [])

    def test_a_display_that_cannot_be_opened_ends_with_a_reason_not_a_crash(self):
        unused = next(n for n in range(900, 1000) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
        game = kivharness.Game(types.SimpleNamespace(name=":%d" % unused), BUILD)
        self.addCleanup(game.close)
        self.assertEqual(game.wait_exit(), 1)
        self.assertIn("kiv: the display could not be opened", game.output())
        left = sorted(set(os.listdir(game.dir)) - {"messages.log", "alsa.conf", "kiv.dat"})
        self.assertEqual(left, [])

    def test_without_a_sound_device_the_game_says_so_once_and_runs(self):
        game = self.start(sound=False)
        game.wait_window()
        time.sleep(0.3)
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(),
                         "Unable to initialize sound.  You can still play with sound disabled.\n\n")


if __name__ == "__main__":
    unittest.main()
