"""Playing in the real program: a game started, paused and left; the close button in play; a whole game to its
end, the initials and the score table; a recorded demo played back; the game killed while it saves its options.
With KIV_E2E_SHOTS set to a folder the screenshots are also kept there to look at."""
import os
import random
import shutil
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivharness  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
STAGE = os.path.join(BUILD, "content-stage")
SYSTEM = os.path.join(STAGE, "png", "system")
KEEP = os.environ.get("KIV_E2E_SHOTS")
MASTER = 6
# A ship that holds Fire and never moves is worn down on level A at Master in about 40 seconds of play.
WHOLE_GAME_SECONDS = 150
# The initials screen's frame: two rectangles and the two lines that close off the letter strips.
INITIALS_FRAME_COLUMNS = (4, 6, 67, 212)
KILLS_WHILE_SAVING = 5
PAUSED_FIELD_SHARE = 0.99  # of the field's pixels alike in two shots of a paused game
MOVING_FIELD_SHARE = 0.97  # at most alike in two shots 0.4 s apart while the layers scroll
FIRE_SECONDS = 25  # held from the start; the still ship is then worn down without firing


def doubled(x, y):
    """The screen pixel of a play-field point in the doubled look (the default screen mode)."""
    return kivharness.FIELD_LEFT + 2 * x, 2 * y


class Play(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = kivharness.Display()
        if not os.path.exists(os.path.join(STAGE, "level", "levelA", "levelAscr.dat")):
            raise unittest.SkipTest("the content pack has no level A to play in")

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self, **fields):
        game = kivharness.Game(self.display, BUILD, settings=kivharness.with_fields(**fields))
        self.addCleanup(game.close)
        game.wait_window()
        time.sleep(0.8)
        return game

    def shot(self, game, label):
        path = game.screenshot()
        if KEEP:
            os.makedirs(KEEP, exist_ok=True)
            shutil.copy(path, os.path.join(KEEP, "%s-%s.png" % (self._testMethodName, label)))
        return kivharness.rgb_pixels(path)

    def title_share(self, shot):
        return kivharness.field_match(shot, os.path.join(SYSTEM, "menu01.png"))

    def assert_title(self, game):
        self.assertGreater(self.title_share(self.shot(game, "title")), 0.85, "not on the title screen")

    def back_to_title(self, game, tries=6):
        """Esc until the title shows (past the score table and the offer to keep the game's demo)."""
        for _ in range(tries):
            if self.title_share(kivharness.rgb_pixels(game.screenshot())) > 0.85:
                return
            game.key("Escape")
            time.sleep(1.0)
        self.assert_title(game)

    def start_game(self, game):
        """Start Game, the three questions as they stand, two weapons from the carousel: the first stage."""
        game.key("Return")
        time.sleep(0.8)
        game.keys("Return", "Return", "Return")
        time.sleep(0.8)
        game.key("z")
        time.sleep(0.8)
        game.key("z")
        time.sleep(2.5)

    def assert_playing(self, game, label):
        """Not on the title, and the field moves."""
        first = self.shot(game, label)
        self.assertLess(self.title_share(first), 0.5, "still on a menu")
        time.sleep(0.4)
        later = self.shot(game, label + "-later")
        self.assertLess(kivharness.field_share_equal(first, later), MOVING_FIELD_SHARE, "the field does not move")

    def on_initials_screen(self, game):
        shot = kivharness.rgb_pixels(game.screenshot())
        for column in INITIALS_FRAME_COLUMNS:
            colours = {kivharness.pixel(shot, *doubled(column, y)) for y in range(100, 200, 10)}
            if len(colours) != 1 or colours == {(0, 0, 0)}:
                return False
        return True

    def test_a_game_is_started_paused_and_left_for_the_title(self):
        game = self.start()
        self.start_game(game)
        self.assert_playing(game, "playing")
        game.key("p")
        time.sleep(0.5)
        paused = self.shot(game, "paused")
        time.sleep(0.6)
        still = self.shot(game, "still-paused")
        # Only the engine flames flicker while the game stands still.
        self.assertGreater(kivharness.field_share_equal(paused, still), PAUSED_FIELD_SHARE, "the field moved")
        game.key("n")  # resume
        time.sleep(0.8)
        resumed = self.shot(game, "resumed")
        self.assertLess(kivharness.field_share_equal(still, resumed), MOVING_FIELD_SHARE, "the game did not resume")
        game.key("p")
        time.sleep(0.3)
        game.key("y")  # leave for the main menu
        time.sleep(1.5)
        self.assert_title(game)
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def test_the_close_button_in_play_ends_the_program(self):
        game = self.start()
        self.start_game(game)
        self.assert_playing(game, "playing")
        game.close_window()
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def test_a_whole_game_ends_in_the_initials_and_the_score_table(self):
        game = self.start(skill=MASTER)
        self.start_game(game)
        # Fire is let go before the game can end: the initials screen waits for every key to be released.
        game.key("z", hold=FIRE_SECONDS)
        deadline = time.monotonic() + WHOLE_GAME_SECONDS
        while not self.on_initials_screen(game):
            self.assertLess(time.monotonic(), deadline, "no initials screen after the game")
            time.sleep(1.0)
        time.sleep(0.5)
        game.keys("t", "o", "r")
        score_file = game.path("kivhi%d_0_0.dat" % MASTER)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            entries = kivharness.read_score_file(score_file)[1] if os.path.exists(score_file) else []
            if any(e[0] == "TOR" for e in entries):
                break
            time.sleep(0.2)
        placed = [e for e in entries if e[0] == "TOR"]
        self.assertEqual(len(placed), 1, entries)
        self.assertGreater(placed[0][3], 0, "a game that shot things scores")
        self.assertEqual(placed[0][1], MASTER)
        self.shot(game, "table")
        self.back_to_title(game)
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def test_a_recorded_demo_plays_back_after_the_run(self):
        game = self.start()
        game.keys("Down", "Down", "Return")  # extras
        time.sleep(0.4)
        game.keys("Down", "Up", "Return")  # Record a Demo: a cursor key first wakes the keyboard cursor
        time.sleep(0.5)
        game.keys("r", "u", "n", "Return")
        time.sleep(0.8)
        game.keys("Return", "Return", "Return")
        time.sleep(0.8)
        game.keys("z", "z")
        time.sleep(1.5)
        game.keys("Left", "Left", "Right", pause=0.4)
        time.sleep(3.0)
        game.key("Escape")  # ends the recording and the run
        demo = game.wait_file("run.dmo")  # the entry adds the extension
        time.sleep(2.0)
        recorded = kivharness.read_bytes(demo)
        self.assertEqual(recorded[:1], b"7")
        self.assertGreater(len(recorded), 10 + 5 * 60, "fewer ticks recorded than were played")
        # The run ended by Esc: back on the title, quit; at the next start play the demo back by its name.
        self.back_to_title(game)
        game.key("Escape")
        game.relaunch()
        time.sleep(0.8)
        game.keys("Down", "Down", "Return")
        time.sleep(0.4)
        game.keys("Down", "Down", "Return")  # Play a Demo
        time.sleep(0.5)
        game.keys("r", "u", "n", "Return")
        time.sleep(1.5)
        self.assert_playing(game, "playback")
        ticks = len(recorded) - 10
        time.sleep(ticks / 60.0 + 3.0)
        self.assert_title(game)
        game.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.messages(), "")

    def test_killed_while_saving_the_options_leaves_the_old_or_the_new_file(self):
        old = kivharness.with_fields(screen=2)
        new = kivharness.with_fields(screen=2, music=176)
        rng = random.Random(7)
        for attempt in range(KILLS_WHILE_SAVING):
            game = kivharness.Game(self.display, BUILD, settings=old)
            self.addCleanup(game.close)
            game.wait_window()
            time.sleep(0.6)
            game.keys("Down", "Down", "Down", "Return")  # options
            time.sleep(0.4)
            game.keys("Down", "Left")  # Music: 192 - 16
            game.keys(*(["Down"] * 11))  # Save Options
            killed_after = rng.uniform(0.1, 1.2)
            started = time.monotonic()
            while time.monotonic() - started < killed_after:
                game.key("Return", hold=0.04)
            game.process.send_signal(signal.SIGKILL)
            game.process.wait(timeout=10)
            left = kivharness.read_bytes(game.path("kivopt.dat"))
            self.assertIn(left, (old, new), "attempt %d left a damaged kivopt.dat: %r" % (attempt, left))


if __name__ == "__main__":
    unittest.main()
