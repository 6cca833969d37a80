"""SIGTERM and SIGINT at random moments (loading, menus, play): the game leaves as a normal quit does.

Each signal goes to a fresh game; several games run side by side, each on a display of its own. An end by
the signal itself or with exit code 0 passes; an abort (the library shutting down from inside a signal
handler), another exit code, a temp file or a temporary demo left behind, or an error box fails."""
import os
import random
import signal
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kivharness  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
SIGNALS_SENT = 50
GAMES_AT_ONCE = 5
SEED = 19
# The share of signals sent while the game loads, on its menus and in play.
MOMENTS = ("loading",) * 3 + ("menus",) * 4 + ("play",) * 3
LOADING_SECONDS = 0.8  # the window appears about a second after the start
MENU_SECONDS = 2.0
PLAY_SECONDS = 3.0


def left_behind(folder):
    return sorted(f for f in os.listdir(folder) if f == "temp.dmo" or (f.startswith("kiv") and f.endswith(".tmp")))


class QuitSignals(unittest.TestCase):
    def run_one(self, display, rng, moment, number, outcomes):
        game = kivharness.Game(display, BUILD)
        try:
            if moment == "loading":
                time.sleep(rng.uniform(0.0, LOADING_SECONDS))
            else:
                game.wait_window()
                if moment == "play":
                    game.key("Return")  # Start Game, the questions as they stand, two weapons
                    time.sleep(0.8)
                    game.keys("Return", "Return", "Return")
                    time.sleep(0.8)
                    game.keys("z", "z", pause=0.8)
                    game.xdotool("keydown", "--window", game.window, "z")  # Fire held while playing
                time.sleep(rng.uniform(0.0, PLAY_SECONDS if moment == "play" else MENU_SECONDS))
            game.process.send_signal(number)
            try:
                code = game.process.wait(timeout=20)
            except Exception:
                code = "no end"
            outcomes.append((moment, number, code, left_behind(game.dir), game.messages(), game.output()))
        finally:
            game.close()

    def worker(self, seed, count, outcomes, failures):
        rng = random.Random(seed)
        display = kivharness.Display()
        try:
            for i in range(count):
                self.run_one(display, rng, MOMENTS[rng.randrange(len(MOMENTS))],
                             rng.choice((signal.SIGTERM, signal.SIGINT)), outcomes)
        except Exception as e:  # reported by the main thread
            failures.append(repr(e))
        finally:
            display.close()

    def test_every_signal_ends_the_game_as_a_quit_does(self):
        outcomes, failures = [], []
        per_worker = SIGNALS_SENT // GAMES_AT_ONCE
        workers = [threading.Thread(target=self.worker, args=(SEED + w, per_worker, outcomes, failures))
                   for w in range(GAMES_AT_ONCE)]
        for w in workers:
            w.start()
        for w in workers:
            w.join()
        self.assertEqual(failures, [])
        self.assertEqual(len(outcomes), SIGNALS_SENT)
        for moment, number, code, files, messages, output in outcomes:
            what = "%s during %s" % (signal.Signals(number).name, moment)
            self.assertIn(code, (0, -number), "%s: exit %s, output %r" % (what, code, output))
            self.assertEqual(files, [], what)
            self.assertEqual(messages, "", what)
            self.assertNotIn("Shutting down Allegro", output, what)


if __name__ == "__main__":
    unittest.main()
