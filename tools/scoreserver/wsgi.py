"""The score server for a WSGI server such as gunicorn: `gunicorn --chdir tools/scoreserver wsgi:application`.

Configured by the environment (README.md lists every variable):
  KIV_SCORE_TOKEN or KIV_SCORE_TOKEN_FILE   the access token (required)
  KIV_SCORE_DATABASE                        SQLite file or postgresql:// URL (default scores.sqlite)
  KIV_SCORE_PREFIX, KIV_SCORE_KEEP          where the scripts live, entries kept per board
  KIV_SCORE_VERIFY=1                        keep only verified results
  KIV_SCORE_KIVREPLAY, KIV_SCORE_PACK       the replay program and the game pack
  KIV_SCORE_WORKERS, KIV_SCORE_QUEUE        replays at once and uploads waiting, per process
  KIV_SCORE_SUBMIT_RATE, KIV_SCORE_READ_RATE requests per client and minute (0: no limit)
  KIV_SCORE_FORWARDED_FOR=1                 client addresses from the proxy's X-Forwarded-For
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kivscores import app, protocol  # noqa: E402


def env(name, default=None):
    return os.environ.get("KIV_SCORE_" + name, default)


def token():
    path = env("TOKEN_FILE")
    if path:
        with open(path, encoding="utf-8") as f:
            return f.readline().strip()
    return env("TOKEN", "")


def make_application():
    config = app.Config(token(), database=env("DATABASE", "scores.sqlite"), prefix=env("PREFIX", "/"),
                        keep=int(env("KEEP", protocol.SHOWN_PLACES)), verify=env("VERIFY") == "1",
                        kivreplay=env("KIVREPLAY"), pack=env("PACK"), workers=int(env("WORKERS", 2)),
                        queue_limit=int(env("QUEUE", 64)), submit_rate=int(env("SUBMIT_RATE", 30)),
                        read_rate=int(env("READ_RATE", 600)), forwarded_for=env("FORWARDED_FOR") == "1",
                        quiet=env("QUIET") == "1")
    return app.ScoreApp(config)


application = make_application()
