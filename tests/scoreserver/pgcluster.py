"""A throw-away PostgreSQL cluster for the tests: initdb into a temporary folder, the server on a free port
of 127.0.0.1, everything removed afterwards. As root the cluster belongs to the postgres user (initdb
refuses to run as root)."""

import glob
import os
import pwd
import shutil
import socket
import subprocess
import sys
import tempfile

UNPRIVILEGED_USER = "postgres"
DATABASE_USER = "kiv"
START_TIMEOUT_SECONDS = 60


class Unavailable(Exception):
    """PostgreSQL cannot be started here; the message says why."""


def find_program(name):
    found = shutil.which(name)
    if found:
        return found
    candidates = sorted(glob.glob("/usr/lib/postgresql/*/bin/" + name))
    if not candidates:
        raise Unavailable("%s not found (install the Debian package postgresql)" % name)
    return candidates[-1]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Cluster:
    def __init__(self, server_python=sys.executable):
        if subprocess.run([server_python, "-c", "import psycopg"], capture_output=True).returncode != 0:
            raise Unavailable("%s has no psycopg (install the Debian package python3-psycopg)" % server_python)
        self.initdb = find_program("initdb")
        self.pg_ctl = find_program("pg_ctl")
        self.psql = find_program("psql")
        self.prefix = []
        self.folder = tempfile.mkdtemp(prefix="kivpg-")
        if os.geteuid() == 0:
            try:
                user = pwd.getpwnam(UNPRIVILEGED_USER)
            except KeyError:
                self.remove()
                raise Unavailable("running as root and there is no %s user" % UNPRIVILEGED_USER)
            os.chown(self.folder, user.pw_uid, user.pw_gid)
            self.prefix = ["runuser", "-u", UNPRIVILEGED_USER, "--"]
        self.data = os.path.join(self.folder, "data")
        self.port = free_port()
        try:
            self.run([self.initdb, "-D", self.data, "-A", "trust", "-U", DATABASE_USER, "--no-sync", "-E", "UTF8"])
            options = "-p %d -k %s -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" % (
                self.port, self.folder)
            self.run([self.pg_ctl, "-D", self.data, "-l", os.path.join(self.folder, "server.log"), "-o", options,
                      "-w", "-t", str(START_TIMEOUT_SECONDS), "start"])
        except Unavailable:
            self.remove()
            raise

    def run(self, command):
        result = subprocess.run(self.prefix + command, capture_output=True, text=True)
        if result.returncode != 0:
            raise Unavailable("%s failed: %s" % (os.path.basename(command[0]), result.stderr.strip()[-500:]))

    def url(self, database="postgres"):
        return "postgresql://%s@127.0.0.1:%d/%s" % (DATABASE_USER, self.port, database)

    def new_database(self, name):
        """An empty database of its own for one test (name: the test's own identifier), and its URL."""
        subprocess.run([self.psql, "-q", "-h", "127.0.0.1", "-p", str(self.port), "-U", DATABASE_USER, "-d",
                        "postgres", "-c", "CREATE DATABASE %s" % name], check=True, capture_output=True)
        return self.url(name)

    def stop(self):
        subprocess.run(self.prefix + [self.pg_ctl, "-D", self.data, "-m", "immediate", "stop"],
                       capture_output=True)
        self.remove()

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)
