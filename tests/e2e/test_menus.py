"""The front end's menus in the real program: every menu entered and left with Esc, options saved and
reloaded, a rebound key, F12 on the menus, a fresh score file, a demo played from its slot, the close button."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivharness  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
STAGE = os.path.join(BUILD, "content-stage")
SYSTEM = os.path.join(STAGE, "png", "system")

with_fields = kivharness.with_fields
read_bytes = kivharness.read_bytes
wait_for_bytes = kivharness.wait_for_bytes
read_score_file = kivharness.read_score_file


class Menus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = kivharness.Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self, **kwargs):
        game = kivharness.Game(self.display, BUILD, **kwargs)
        self.addCleanup(game.close)
        game.wait_window()
        time.sleep(0.8)
        return game

    def assert_title(self, game):
        shot = kivharness.rgb_pixels(game.screenshot())
        self.assertGreater(kivharness.field_match(shot, os.path.join(SYSTEM, "menu01.png")), 0.85,
                           "not on the title screen")

    def quit(self, game):
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def test_every_menu_is_entered_and_left_with_esc(self):
        game = self.start(settings=with_fields())
        # "Select a level", extras, options, high scores, credits; the control screen from the options.
        for downs in (1, 2, 3, 4, 5):
            game.keys(*(["Down"] * downs), "Return")
            time.sleep(0.4)
            if downs == 3:
                game.keys(*(["Down"] * 10), "Return")  # Configure Control
                time.sleep(0.3)
                game.key("Escape")  # back to the options
                time.sleep(0.3)
            game.key("Escape")
            time.sleep(0.4)
            self.assert_title(game)
            game.keys(*(["Up"] * downs))  # the cursor back on the first item
        self.quit(game)

    def test_f12_saves_the_title_options_and_high_score_screens(self):
        game = self.start(settings=with_fields())
        title = kivharness.rgb_pixels(game.screenshot())
        self.assertGreater(kivharness.field_match(title, os.path.join(SYSTEM, "menu01.png")), 0.85)
        game.keys("Down", "Down", "Down", "Return")
        time.sleep(0.4)
        options = kivharness.rgb_pixels(game.screenshot())
        self.assertEqual(options[:2], (800, 600))
        self.assertGreater(kivharness.field_match(options, os.path.join(SYSTEM, "button01.png"), at=(244, 34),
                                                  step=1), 0.9, "the value arrows are not on the options screen")
        game.keys("Escape", "Down", "Return")
        time.sleep(2.5)  # the rows slide in
        scores = kivharness.rgb_pixels(game.screenshot())
        self.assertGreater(kivharness.field_match(scores, os.path.join(SYSTEM, "menu01b.png"), at=(70, 18),
                                                  step=1, skip_transparent=True), 0.9, "the high-score heading is not shown")
        self.assertNotEqual(options[2], scores[2])
        game.key("Escape")
        time.sleep(0.3)
        self.quit(game)

    def test_a_fresh_install_writes_the_default_score_file(self):
        game = self.start()
        path = game.wait_file("kivhi3_0_0.dat")
        data, entries = read_score_file(path)
        self.assertEqual(len(data), 292)
        self.assertEqual(data[0], 0x40)
        self.assertEqual([e[3] for e in entries[:12]], [1000 * (i + 1) for i in range(11)] + [10000])
        self.assertEqual([e[3] for e in entries[12:]], [10000] * 12)
        self.assertEqual({e[0] for e in entries}, {"KIV"})
        self.assertEqual({(e[1], e[2]) for e in entries}, {(3, 1)})
        # The SET 2 selector reads (and so creates) the other course's file.
        game.keys("Up", "Right")
        game.wait_file("kivhi3_0_1.dat")
        self.quit(game)

    def test_options_saved_are_reloaded_at_the_next_start(self):
        game = self.start(settings=with_fields(screen=2))
        game.keys("Down", "Down", "Down", "Return")  # options
        time.sleep(0.4)
        game.keys("Down", "Left", "Left")  # Music: 192 - 32
        game.keys("Down", "Down", "Right")  # Skill: Advanced
        game.keys(*(["Down"] * 9), "Return")  # Save Options
        expected = with_fields(screen=2, music=160, skill=4)
        self.assertEqual(wait_for_bytes(game.path("kivopt.dat"), expected), expected)
        game.keys("Escape", "Escape")
        game.relaunch()
        time.sleep(0.8)
        game.keys("Down", "Down", "Down", "Return")
        time.sleep(0.4)
        game.keys(*(["Down"] * 5), "Right")  # Ship Speed: Fast
        game.keys(*(["Down"] * 7), "Return")
        expected = with_fields(screen=2, music=160, skill=4, speed=2)
        self.assertEqual(wait_for_bytes(game.path("kivopt.dat"), expected), expected,
                         "the saved options were not loaded")
        game.keys("Escape", "Escape")
        self.assertEqual(game.wait_exit(), 0)

    def test_a_rebound_key_is_saved(self):
        game = self.start(settings=with_fields(screen=2))
        game.keys("Down", "Down", "Down", "Return")
        time.sleep(0.4)
        game.keys(*(["Down"] * 10), "Return")  # Configure Control
        time.sleep(0.4)
        game.key("Return")  # the Up row: PRESS KEY
        time.sleep(0.3)
        game.key("w")
        time.sleep(0.3)
        game.key("Escape")  # back to the options, entered afresh
        time.sleep(0.4)
        game.keys(*(["Down"] * 12), "Return")  # Save Options
        expected = with_fields(screen=2, key0=23)
        self.assertEqual(wait_for_bytes(game.path("kivopt.dat"), expected), expected)
        # W is Up now: it moves the options cursor (from Save Options to Test Resolution).
        game.keys("w", "Return")
        time.sleep(0.3)
        game.keys("Escape", "Escape")
        self.assertEqual(game.wait_exit(), 0)

    def test_a_demo_plays_back_from_its_slot_and_ends_on_the_title(self):
        if not os.path.exists(os.path.join(STAGE, "level", "levelA", "levelAscr.dat")):
            self.skipTest("the content pack has no level A to play the demo in")
        demo = b"7010410100" + b"0" + bytes(150)  # header, then 150 ticks of released controls
        game = self.start(settings=with_fields(), files={"demo1.dmo": demo})
        game.keys("Down", "Down", "Return")  # extras
        time.sleep(0.4)
        game.keys("Down", "Down", "z")  # Play a Demo, then Fire on slot 1
        time.sleep(0.6)
        game.key("z")
        time.sleep(0.8)
        playing = kivharness.rgb_pixels(game.screenshot())
        self.assertLess(kivharness.field_match(playing, os.path.join(SYSTEM, "menu01.png")), 0.5)
        time.sleep(3.0)
        self.assert_title(game)
        self.quit(game)

    def test_a_missing_demo_file_is_reported_and_leads_back(self):
        game = self.start(settings=with_fields())
        game.keys("Down", "Down", "Return")
        time.sleep(0.4)
        game.keys("Down", "Down", "Return")  # Play a Demo
        time.sleep(0.5)
        game.keys("n", "o", "n", "e", "Return")
        time.sleep(0.5)
        game.key("space")  # "Press a key to continue"
        time.sleep(0.5)
        game.key("Escape")  # the extras screen again
        time.sleep(0.4)
        self.assert_title(game)
        self.quit(game)

    def test_the_close_button_in_a_menu_ends_the_program_after_the_wipe(self):
        game = self.start(settings=with_fields())
        game.keys("Down", "Down", "Down", "Return")
        time.sleep(0.5)
        asked = time.monotonic()
        game.close_window()
        self.assertEqual(game.wait_exit(), 0)
        self.assertGreater(time.monotonic() - asked, 0.35, "no closing wipe")
        self.assertEqual(game.messages(), "")


if __name__ == "__main__":
    unittest.main()
