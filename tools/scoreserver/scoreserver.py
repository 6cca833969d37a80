#!/usr/bin/env python3
"""Reference score server for the game's online boards: the development server on the standard library.

Answers under a base path:
  hs.php?token=T&name=NNN&score=S&level=L&board=B   a submission (token checked)
  hsGet.php?rand=R&board=B                          the board's top ten, one record as
                                                    "NNN SCORE\\nLEVEL\\n" each
  hsDemo.php?token=T&name=...&board=B  (POST)       the submission's demo, replayed to verify it
  boards, api/board?board=B                         the server's own pages: every entry, verified or not
Every parameter is validated; anything wrong is answered with a 4xx status and nothing is stored. The
token is read from the environment or a file and never written to the log. For deployment, run
wsgi.py's application under gunicorn behind a TLS reverse proxy (README.md).
"""

import argparse
import os
import secrets
import signal
import socketserver
import string
import sys
import wsgiref.simple_server

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kivscores import app, protocol, verify  # noqa: E402
from kivscores.logsafe import escape  # noqa: E402

TOKEN_VARIABLE = "KIV_SCORE_TOKEN"
NEW_TOKEN_LENGTH = 32
REQUEST_TIMEOUT_SECONDS = 10


class ThreadingServer(socketserver.ThreadingMixIn, wsgiref.simple_server.WSGIServer):
    daemon_threads = True
    request_queue_size = 128


class Handler(wsgiref.simple_server.WSGIRequestHandler):
    timeout = REQUEST_TIMEOUT_SECONDS  # a client that stops sending is cut off
    quiet = False

    def log_request(self, code="-", size="-"):
        pass  # the application logs every request it answers

    def log_message(self, format, *args):
        # What the library reports itself (malformed requests): the request line may hold anything.
        if not self.quiet:
            text = protocol.TOKEN_IN_TEXT.sub("token=[hidden]", format % args)
            sys.stderr.write("%s %s\n" % (escape(self.address_string()), escape(text)))


def read_token(token_file):
    if token_file:
        with open(token_file, encoding="utf-8") as f:
            token = f.readline().strip()
    else:
        token = os.environ.get(TOKEN_VARIABLE, "")
    if not protocol.TOKEN_PATTERN.fullmatch(token):
        sys.exit("scoreserver: no usable access token (set %s or use --token-file)" % TOKEN_VARIABLE)
    return token


def write_port_file(path, port):
    temp = path + ".new"
    with open(temp, "w", encoding="ascii") as f:
        f.write("%d\n" % port)
    os.replace(temp, path)


def parse_arguments(argv):
    p = argparse.ArgumentParser(description="Reference score server for the online boards.")
    p.add_argument("--host", default="127.0.0.1", help="address to bind (default 127.0.0.1)")
    p.add_argument("--port", type=int, default=8080, help="port (0 picks a free one; default 8080)")
    p.add_argument("--db", default="scores.sqlite",
                   help="SQLite file, sqlite:///path or postgresql://user@host/db URL (default scores.sqlite)")
    p.add_argument("--prefix", default="/", help='path the scripts live under (default "/")')
    p.add_argument("--keep", type=int, default=protocol.SHOWN_PLACES, help="entries kept per board (default 10)")
    p.add_argument("--token-file", help="file whose first line is the access token")
    p.add_argument("--port-file", help="write the bound port to this file once listening")
    p.add_argument("--quiet", action="store_true", help="log nothing")
    p.add_argument("--new-token", action="store_true", help="print a fresh random token and exit")
    add_verification_arguments(p)
    args = p.parse_args(argv)
    return args, p


def add_verification_arguments(p):
    lim = verify.Limits()
    p.add_argument("--verify", action="store_true", help="keep only results whose demo replays to them")
    p.add_argument("--kivreplay", help="the kivreplay program (needed for hsDemo.php)")
    p.add_argument("--pack", help="the game's kiv.dat the players play with")
    p.add_argument("--workers", type=int, default=2, help="replays at once in this process (default 2)")
    p.add_argument("--queue", type=int, default=64, help="uploads waiting for a worker (default 64)")
    p.add_argument("--claim-timeout", type=float, default=120.0,
                   help="seconds after which a job of a server that died is taken over (default 120)")
    p.add_argument("--answer-wait", type=float, default=4.0,
                   help="seconds an upload waits for its verdict before it is answered QUEUED (default 4)")
    p.add_argument("--replay-cpu", type=int, default=lim.cpu_seconds, help="CPU seconds per replay")
    p.add_argument("--replay-memory", type=int, default=lim.memory_bytes, help="address space per replay (bytes)")
    p.add_argument("--replay-wall", type=float, default=lim.wall_seconds, help="wall-clock seconds per replay")
    p.add_argument("--max-demo-bytes", type=int, default=lim.max_demo_bytes, help="largest demo accepted")
    p.add_argument("--max-ticks", type=int, default=lim.max_ticks, help="most ticks replayed")
    p.add_argument("--submit-rate", type=int, default=30, help="submissions per client and minute (0: no limit)")
    p.add_argument("--read-rate", type=int, default=600, help="other requests per client and minute (0: no limit)")
    p.add_argument("--forwarded-for", action="store_true",
                   help="take the client address from X-Forwarded-For (only behind a proxy that sets it)")


def make_config(args, token):
    limits = verify.Limits(args.replay_cpu, args.replay_memory, args.replay_wall, args.max_demo_bytes,
                           args.max_ticks)
    return app.Config(token, database=args.db, prefix=args.prefix, keep=args.keep, verify=args.verify,
                      kivreplay=args.kivreplay, pack=args.pack, workers=args.workers, queue_limit=args.queue,
                      claim_timeout=args.claim_timeout, answer_wait=args.answer_wait, limits=limits,
                      submit_rate=args.submit_rate, read_rate=args.read_rate, forwarded_for=args.forwarded_for,
                      quiet=args.quiet)


def main(argv):
    args, parser = parse_arguments(argv)
    if args.new_token:
        alphabet = string.ascii_letters + string.digits
        print("".join(secrets.choice(alphabet) for _ in range(NEW_TOKEN_LENGTH)))
        return 0
    try:
        application = app.ScoreApp(make_config(args, read_token(args.token_file)))
    except ValueError as error:
        parser.error(str(error))
    application.start_sweeper()
    Handler.quiet = args.quiet
    server = wsgiref.simple_server.make_server(args.host, args.port, application, ThreadingServer, Handler)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    host, port = server.server_address[:2]
    if args.port_file:
        write_port_file(args.port_file, port)
    if not args.quiet:
        print("score server on http://%s:%d%s" % (host, port, args.prefix), flush=True)
    try:
        server.serve_forever()
    except (KeyboardInterrupt, SystemExit):
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
