"""Runs that share one folder: 16 kivreplay runs and two game windows started in it at once each give what
they give alone (the text tables every run copies out of kiv.dat never mix)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content"))
import kivharness  # noqa: E402
from random_demo import random_demo  # noqa: E402

BUILD = os.environ.get("KIV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
REPLAY = os.path.join(BUILD, "tools", "kivreplay", "kivreplay")
REPLAYS = 16
GAMES = 2
ROUNDS = 3  # replay rounds while the games load and show their first screens
TICKS = 600
# Four demos of different stages and modes, so runs that read each other's tables differ.
DEMOS = [dict(seed=1, position=0, mode=0), dict(seed=2, position=1, mode=4),
         dict(seed=3, position=2, mode=5), dict(seed=4, position=3, mode=1)]


def run_replay(folder, demo):
    done = subprocess.run([REPLAY, "--invulnerable", "--max-ticks", str(TICKS), demo], cwd=folder,
                          capture_output=True, timeout=120)
    return done.returncode, done.stdout.decode("latin-1").strip(), done.stderr.decode("latin-1").strip()


class SharedFolder(unittest.TestCase):
    def setUp(self):
        if not os.path.exists(os.path.join(BUILD, "content-stage", "level", "levelD")):
            self.skipTest("the content pack has no stages A to D to play")
        self.folder = tempfile.mkdtemp(prefix="kivshared-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        shutil.copy(os.path.join(BUILD, "kiv.dat"), self.folder)
        self.demos = []
        for n, fields in enumerate(DEMOS):
            path = os.path.join(self.folder, "run%d.dmo" % n)
            seed = fields.pop("seed")
            with open(path, "wb") as f:
                f.write(random_demo(TICKS, seed, **fields))
            self.demos.append(path)

    def solo_results(self):
        results = []
        for demo in self.demos:
            alone = tempfile.mkdtemp(prefix="kivsolo-")
            try:
                os.symlink(os.path.join(self.folder, "kiv.dat"), os.path.join(alone, "kiv.dat"))
                results.append(run_replay(alone, demo))
            finally:
                shutil.rmtree(alone, ignore_errors=True)
            self.assertEqual(results[-1][0], 0, results[-1])
        return results

    def test_runs_in_one_folder_give_their_solo_results(self):
        solo = self.solo_results()
        displays = [kivharness.Display() for _ in range(GAMES)]
        games = []
        try:
            games = [kivharness.Game(d, BUILD, folder=self.folder) for d in displays]
            with ThreadPoolExecutor(max_workers=REPLAYS) as pool:
                for _ in range(ROUNDS):
                    jobs = [(n % len(self.demos), pool.submit(run_replay, self.folder, self.demos[n % len(self.demos)]))
                            for n in range(REPLAYS)]
                    for demo, job in jobs:
                        self.assertEqual(job.result(), solo[demo], "demo %d in the shared folder" % demo)
            for game in games:
                game.wait_window()
                self.assertGreater(game.window_mean(), 0.01, "no title screen")
            time.sleep(0.5)
            for game in games:
                game.close_window()
                self.assertEqual(game.wait_exit(), 0, game.output())
            self.assertEqual(games[0].messages(), "")
        finally:
            for game in games:
                game.close()
            for d in displays:
                d.close()
        left = [f for f in os.listdir(self.folder) if f.endswith(".tmp")]
        self.assertEqual(left, [], "temp files left behind")


if __name__ == "__main__":
    unittest.main()
