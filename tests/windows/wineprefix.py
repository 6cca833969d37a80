"""A fresh wine prefix for a batch of Windows runs: booted once, Windows 10, one persistent wineserver."""
import os
import shutil
import subprocess
import tempfile

BOOT_SECONDS = 240
# No .NET or Gecko installers at boot, no menu entries: the tests need none of them.
DLL_OVERRIDES = "mscoree,mshtml,winemenubuilder.exe=d"


def missing_tools():
    """What the Windows runs need and this machine lacks."""
    return [tool for tool in ("wine", "wineserver", "wineboot", "Xvfb", "xdotool") if shutil.which(tool) is None]


def run_to_files(command, env, timeout, cwd=None, check=False):
    """Runs the command with its output in files, not pipes: wine's own helper processes inherit the
    output handles and outlive the program, so a pipe would not end with it. Returns (exit, out, err)."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        done = subprocess.run(command, env=env, cwd=cwd, stdout=out, stderr=err, stdin=subprocess.DEVNULL,
                              timeout=timeout)
        out.seek(0)
        err.seek(0)
        result = (done.returncode, out.read().decode("latin-1"), err.read().decode("latin-1"))
    if check and result[0] != 0:
        raise RuntimeError("%s exited with %d: %s" % (" ".join(command), result[0], result[2][-400:]))
    return result


class WinePrefix:
    """Created in a temporary folder and removed with its wineserver on close."""

    def __init__(self, display_name=None):
        self.path = tempfile.mkdtemp(prefix="kivwine-")
        self.env = dict(os.environ, WINEPREFIX=os.path.join(self.path, "prefix"), WINEDEBUG="-all",
                        WINEDLLOVERRIDES=DLL_OVERRIDES)
        if display_name:
            self.env["DISPLAY"] = display_name
        else:
            self.env.pop("DISPLAY", None)
        self.server = None
        try:
            self.run(["wineboot", "-i"], timeout=BOOT_SECONDS)
            self.run(["wineserver", "-w"], timeout=BOOT_SECONDS)
            # A persistent server: every later wine start in the batch joins it instead of starting its own.
            self.server = subprocess.Popen(["wineserver", "-f", "-p"], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
            self.run(["wine", "winecfg", "-v", "win10"], timeout=60)
        except BaseException:
            self.close()
            raise

    def run(self, command, timeout, cwd=None, check=True):
        """Runs the command and returns (exit code, stdout, stderr) as text."""
        return run_to_files(command, self.env, timeout, cwd, check)

    def close(self):
        try:
            subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True, timeout=30)
        except subprocess.TimeoutExpired:
            pass
        if self.server is not None:
            try:
                self.server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        shutil.rmtree(self.path, ignore_errors=True)
