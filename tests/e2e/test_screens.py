"""The front end's own screens in the real program: the intro watched and skipped, the set-up questions and the
weapon carousel, Esc abandoning the set-up, "Select a level" and the credits. F12 screenshots are compared with
the content pack's pictures; with KIV_E2E_SHOTS set to a folder they are also kept there to look at."""
import math
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivharness  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
STAGE = os.path.join(BUILD, "content-stage")
SYSTEM = os.path.join(STAGE, "png", "system")
KEEP = os.environ.get("KIV_E2E_SHOTS")

INTRO_TICKS = [369, 184, 185, 184, 185, 184, 185, 184, 185, 415]


def picture(name):
    return os.path.join(SYSTEM, name)


def carousel_corner(angle):
    """Where the carousel draws an item's icon for its angle (256ths of a turn)."""
    t = angle * 2 * math.pi / 256
    x = (90 * math.cos(t) - 111 * math.sin(t)) / 2.6 + 100
    y = (111 * math.cos(t) + 90 * math.sin(t)) / 2.6 + 116
    return int(x), int(y)


class Screens(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = kivharness.Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self, skip_intro=True):
        game = kivharness.Game(self.display, BUILD)
        self.addCleanup(game.close)
        game.wait_window(skip_intro=skip_intro)
        return game

    def shot(self, game, label):
        path = game.screenshot()
        if KEEP:
            os.makedirs(KEEP, exist_ok=True)
            shutil.copy(path, os.path.join(KEEP, "%s-%s.png" % (self._testMethodName, label)))
        return kivharness.rgb_pixels(path)

    def assert_shows(self, shot, name, at=(0, 0), share=0.85, step=3, what=None):
        found = kivharness.field_match(shot, picture(name), at=at, step=step, skip_transparent=True)
        self.assertGreater(found, share, what or "%s is not on the screen (%.2f)" % (name, found))

    def assert_comes_to_show(self, game, label, name, timeout=5.0, **where):
        """Screenshots until the picture is on the screen (an animation on a loaded machine may lag behind a
        fixed pause); returns the last screenshot."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.shot(game, label)
            if time.monotonic() >= deadline or kivharness.field_match(
                    shot, picture(name), at=where.get("at", (0, 0)), step=where.get("step", 3),
                    skip_transparent=True) > where.get("share", 0.85):
                break
            time.sleep(0.2)
        self.assert_shows(shot, name, **where)
        return shot

    def assert_title(self, game):
        self.assert_shows(self.shot(game, "title"), "menu01.png", what="not on the title screen")

    def quit(self, game):
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def test_the_intro_plays_its_scenes_and_ends_on_the_title(self):
        game = self.start(skip_intro=False)
        started = time.monotonic()
        time.sleep(1.5)
        opening = self.shot(game, "scene0")
        self.assert_shows(opening, "intro_text.png", share=0.8, step=1)
        # Scene 9 (the title over the planet) begins after the first nine scenes.
        scene9 = sum(INTRO_TICKS[:9]) / 60.0
        time.sleep(max(0.0, started + scene9 + 2.5 - time.monotonic()))
        self.assert_shows(self.shot(game, "scene9"), "intro_kiv_title.png", share=0.8, step=1)
        time.sleep(max(0.0, started + sum(INTRO_TICKS) / 60.0 + 2.0 - time.monotonic()))
        self.assert_title(game)
        self.quit(game)

    def test_esc_skips_the_intro_to_the_title(self):
        game = self.start(skip_intro=False)
        time.sleep(1.0)
        self.assert_shows(self.shot(game, "intro"), "intro_text.png", share=0.8, step=1)
        game.key("Escape")
        time.sleep(0.8)
        self.assert_title(game)
        self.quit(game)

    def test_the_set_up_questions_and_the_weapon_carousel(self):
        game = self.start()
        game.key("Return")  # Start Game
        time.sleep(0.8)
        questions = self.shot(game, "speed")
        self.assert_shows(questions, "menu02.png")
        game.keys("Right", "Return", "Return")  # Fast, then the skill as it is
        game.keys("Return")  # Original
        time.sleep(0.8)
        carousel = self.shot(game, "carousel")
        self.assert_shows(carousel, "menu02.png")
        # Bots (weapon 0) rests at the front, at angle 0.
        self.assert_shows(carousel, "sc01.png", at=carousel_corner(0), share=0.7, step=1)
        game.key("Right")  # the ring turns a step: Velocity Cannon to the front
        time.sleep(0.6)
        game.key("z")  # first pick; the ring turns on by itself
        # The picked item (5 - 1 = 4, first at 210) turned a step (42) and the pick's turn (44).
        picked = self.assert_comes_to_show(game, "first-pick", "scdone01.png", at=carousel_corner(210 + 42 + 44),
                                           share=0.7, step=1)
        self.assertNotEqual(carousel[2], picked[2])
        game.key("Escape")  # abandons the set-up
        time.sleep(1.0)
        self.assert_title(game)
        self.quit(game)

    def test_esc_in_the_questions_of_a_single_stage_run_leads_back(self):
        game = self.start()
        game.keys("Down", "Return")  # Select a level
        time.sleep(0.6)
        game.key("Return")  # row 1
        time.sleep(0.8)
        self.assert_shows(self.shot(game, "questions"), "menu02.png")
        game.key("Escape")
        time.sleep(1.0)
        self.assert_title(game)
        self.quit(game)

    def test_select_a_level_and_the_credits(self):
        game = self.start()
        game.keys("Down", "Return")
        time.sleep(0.6)
        first = self.shot(game, "levels")
        self.assert_shows(first, "menu01bg.png", share=0.6)
        game.keys("Down", "Down")
        time.sleep(0.3)
        moved = self.shot(game, "levels-row3")
        self.assertNotEqual(first[2], moved[2], "the cursor did not move")
        game.key("Escape")
        time.sleep(0.6)
        self.assert_title(game)
        game.keys("Up", "Up", "Up", "Up", "Return")  # from item 1 up to the SET row, round to Credits
        time.sleep(0.5)
        rising = self.shot(game, "credits-rising")
        time.sleep(5.5)  # 300 ticks: the text has risen to its place
        settled = self.shot(game, "credits")
        self.assert_shows(settled, "menu01bg.png", share=0.6)
        self.assertNotEqual(rising[2], settled[2])
        game.key("Escape")
        time.sleep(0.6)
        self.assert_title(game)
        self.quit(game)


if __name__ == "__main__":
    unittest.main()
