"""The online board end to end: the real game under Xvfb plays a game to its end at Expert, places it in the
local table, submits it with its demo to a verifying score server on 127.0.0.1 (SQLite, and PostgreSQL
where it can be started), and the board it downloads shows the entry; the same demo with a forged score,
for another board or cut short is refused."""
import os
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "scoreserver"))
import kivharness  # noqa: E402
import pgcluster  # noqa: E402
import serverharness  # noqa: E402
import test_play  # noqa: E402

EXPERT = 5
BOARD = 1  # Original, Expert, SET 1
KEPT_DEMO = "board.dmo"  # the name typed at "Save this demo?"; the entry adds the extension
GAME_SECONDS = 150


class OnlineBoard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(test_play.STAGE, "level", "levelA", "levelAscr.dat")):
            raise unittest.SkipTest("the content pack has no level A to play in")
        cls.display = kivharness.Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def play_and_submit(self, databases):
        self.addCleanup(databases.close)
        server = serverharness.Server(databases.new(), *serverharness.verifying_options())
        self.addCleanup(server.close)
        config = "server = http://127.0.0.1:%d/\ntoken = %s\n" % (server.port, serverharness.TOKEN)
        game = kivharness.Game(self.display, test_play.BUILD, settings=kivharness.with_fields(skill=EXPERT),
                               files={"kivnet.cfg": config.encode()})
        self.addCleanup(game.close)
        game.wait_window()
        time.sleep(0.8)
        play = test_play.Play
        play.start_game(self, game)
        game.key("z", hold=test_play.FIRE_SECONDS)
        deadline = time.monotonic() + GAME_SECONDS
        while not play.on_initials_screen(self, game):
            self.assertLess(time.monotonic(), deadline, "no initials screen after the game")
            time.sleep(1.0)
        time.sleep(0.5)
        game.keys("o", "n", "l")
        time.sleep(1.5)
        game.keys(*"board", "Return")  # keep the game's demo under a name of our own
        kept = game.wait_file(KEPT_DEMO)
        time.sleep(1.0)
        game.key("x")  # button 2: submit, upload the demo, download the board
        board_file = game.wait_file("hso.dat", timeout=20)
        local = [e for e in kivharness.read_score_file(game.path("kivhi%d_0_0.dat" % EXPERT))[1] if e[0] == "ONL"]
        self.assertEqual(len(local), 1, "the game was not placed in the local table")
        score, stage = local[0][3], local[0][2]
        self.assertEqual(kivharness.read_bytes(game.path("hsDemoResult.dat")), b"OK\n", server.log())
        self.assertEqual(kivharness.read_bytes(board_file), b"ONL %d\n%d\n" % (score, stage))
        self.assertEqual([(e["name"], e["score"], e["verified"]) for e in server.board()], [("ONL", score, True)])

        demo = kivharness.read_bytes(kept)
        for what, body, claimed, board in (("forged", demo, score + 10, BOARD), ("another board", demo, score, 2),
                                           ("cut", demo[: len(demo) // 2], score, BOARD)):
            with self.subTest(what):
                self.assertEqual(server.upload(body, "BAD", claimed, stage, board)[0], 403)
        self.assertEqual(len(server.board(BOARD)) + len(server.board(2)), 1)
        game.key("Escape")
        self.assertEqual(game.messages(), "")

    def test_sqlite(self):
        self.play_and_submit(serverharness.SQLiteDatabases())

    def test_postgresql(self):
        try:
            databases = serverharness.PostgresDatabases()
        except pgcluster.Unavailable as why:
            self.skipTest("PostgreSQL: %s" % why)
        self.play_and_submit(databases)


if __name__ == "__main__":
    unittest.main()
