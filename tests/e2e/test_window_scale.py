"""Windows and full screens on big desktops: the default window scale per screen size, a chosen scale that
does not fit, a "Full" mode on the whole screen scaled and centred on black, mouse clicks in the menus at
every scale, and F12 screenshots at the mode's own size."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivharness  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
SYSTEM = os.path.join(BUILD, "content-stage", "png", "system")

# The title screen's "Options" item (item 3) in play-field pixels, inside its band.
OPTIONS_ITEM = (140, 150 + 21 * 3 + 9)


def options_item_on_mode_screen(mode):
    """Where the mouse must be on the mode's screen for the menu pointer to lie on the Options item: in the
    800x600 window the pointer is (mouse + 15) / 2 + 60, in the other doubled modes mouse + 15."""
    fx, fy = OPTIONS_ITEM
    if mode == 2:
        return 2 * fx + 105, 2 * fy - 15
    return fx + 120 - 15, fy - 15


class WindowScale(unittest.TestCase):
    def start_on(self, display, **kwargs):
        game = kivharness.Game(display, BUILD, **kwargs)
        self.addCleanup(game.close)
        game.wait_window()
        time.sleep(0.8)
        return game

    def display(self, size):
        display = kivharness.Display(size)
        self.addCleanup(display.close)
        return display

    def assert_options_screen(self, game):
        shot = kivharness.rgb_pixels(game.screenshot())
        self.assertEqual(shot[:2], (800, 600), "F12 keeps the mode's own size")
        self.assertGreater(kivharness.field_match(shot, os.path.join(SYSTEM, "button01.png"), at=(244, 34), step=1),
                           0.9, "the click did not open the options screen")
        return shot

    def click_options(self, game, mode, scale, left=0, top=0):
        x, y = options_item_on_mode_screen(mode)
        game.click(left + x * scale, top + y * scale)
        time.sleep(0.6)

    def quit(self, game):
        game.keys("Escape", "Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def test_default_window_scale_fits_the_screen_and_the_menus_answer_clicks(self):
        for size, scale in (("1920x1080", 1), ("2560x1440", 2), ("3840x2160", 3)):
            with self.subTest(screen=size):
                display = self.display(size)
                game = self.start_on(display, settings=kivharness.with_fields(screen=2))
                self.assertEqual(game.window_size(), (800 * scale, 600 * scale))
                self.click_options(game, 2, scale)
                self.assert_options_screen(game)
                self.quit(game)
                display.close()

    def test_a_chosen_scale_is_kept_when_it_fits_and_falls_back_when_it_does_not(self):
        display = self.display("2560x1440")
        cases = (  # (kiv.cfg, KIV_SCALE, mode, window)
            (b"scale = 1\n", None, 2, (800, 600)),
            (b"scale = 3\n", None, 2, (1600, 1200)),
            (b"scale = 1\n", "3", 3, (1200, 900)),
            (b"scale = 2\n", "", 3, (1600, 1200)),
        )
        for config, variable, mode, window in cases:
            with self.subTest(config=config, variable=variable, mode=mode):
                env = {} if variable is None else {"KIV_SCALE": variable}
                game = self.start_on(display, settings=kivharness.with_fields(screen=mode),
                                     files={"kiv.cfg": config}, env_changes=env)
                self.assertEqual(game.window_size(), window)
                game.key("Escape")
                self.assertEqual(game.wait_exit(), 0)

    def test_a_full_mode_fills_the_screen_scaled_and_centred_on_black(self):
        display = self.display("2560x1440")
        settings = kivharness.with_fields(screen=0)
        game = self.start_on(display, settings=settings)
        self.assertEqual(game.window_size(), (2560, 1440))
        scale, left, top = 2, (2560 - 1600) // 2, (1440 - 1200) // 2
        title = kivharness.rgb_pixels(game.screenshot())
        self.assertEqual(title[:2], (800, 600))
        root = game.root_pixels()
        for x, y in ((0, 0), (left - 1, 700), (left + 1600, 700), (1280, top - 1), (1280, top + 1200), (2559, 1439)):
            self.assertEqual(kivharness.pixel(root, x, y), (0, 0, 0), "not black outside the picture at %d,%d" % (x, y))
        # Every second pixel of the field's middle: one block of 2 x 2 screen pixels per picture pixel.
        alike = total = 0
        for y in range(100, 500, 7):
            for x in range(130, 670, 7):
                expected = kivharness.pixel(title, x, y)
                block = [kivharness.pixel(root, left + scale * x + dx, top + scale * y + dy)
                         for dx in range(scale) for dy in range(scale)]
                total += 1
                alike += all(all(abs(a - b) <= 8 for a, b in zip(expected, got)) for got in block)
        self.assertGreater(alike / total, 0.95, "the screen is not the title picture scaled by 2 and centred")
        self.click_options(game, 0, scale, left, top)
        self.assert_options_screen(game)
        self.quit(game)
        self.assertEqual(kivharness.read_bytes(game.path("kivopt.dat")), settings, "the settings file changed")


if __name__ == "__main__":
    unittest.main()
