"""Drives the real kiv program in an X window: an Xvfb display, a working folder, keys and screenshots."""
import ctypes
import ctypes.util
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time

WINDOW_NAME = "KIV Torvo"
# The play field in the doubled look of the default screen mode: 120 pixels in, 560 wide, from row 0.
FIELD_LEFT = 120
FIELD_WIDTH = 560
NULL_ALSA_CONFIG = "pcm.!default { type null }\nctl.!default { type hw card 0 }\n"


class Display:
    """An Xvfb server of the size on a free display number, stopped on close."""

    def __init__(self, size="1024x768"):
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        self.size = size

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Game:
    """kiv started in its own folder with kiv.dat; message boxes go to a log file. program replaces the
    build's kiv (an installed one) and env_changes adds to its environment."""

    def __init__(self, display, build_dir, archive=True, settings=None, sound=True, files=None, program=None,
                 env_changes=None):
        self.build_dir = build_dir
        self.program = program or os.path.join(build_dir, "kiv")
        self.dir = tempfile.mkdtemp(prefix="kive2e-")
        if archive:
            shutil.copy(os.path.join(build_dir, "kiv.dat"), self.dir)
        for name, data in (files or {}).items():
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(data)
        if settings is not None:
            with open(os.path.join(self.dir, "kivopt.dat"), "wb") as f:
                f.write(settings)
        self.messages_path = os.path.join(self.dir, "messages.log")
        env = dict(os.environ, DISPLAY=display.name, KIV_MESSAGE_LOG=self.messages_path)
        alsa = os.path.join(self.dir, "alsa.conf")
        with open(alsa, "w") as f:
            f.write(NULL_ALSA_CONFIG if sound else "")
        env["ALSA_CONFIG_PATH"] = alsa
        if not sound:
            env["AUDIODEV"] = "/nonexistent"
        env.update(env_changes or {})
        self.display = display
        self.env = env
        self.window = None
        self.launch()

    def launch(self):
        if getattr(self, "process", None) is not None and self.process.stdout:
            self.process.stdout.close()
        self.started = time.monotonic()
        self.process = subprocess.Popen([self.program], cwd=self.dir, env=self.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.window = None

    def relaunch(self, timeout=15):
        """Waits for the running kiv to end, then starts it again in the same folder (past the intro)."""
        self.wait_exit(timeout)
        self.launch()
        return self.wait_window()

    def keys(self, *names, pause=0.12):
        """Presses the keys one after the other (each held as key() holds it)."""
        for name in names:
            self.key(name)
            time.sleep(pause)

    def screenshot(self, timeout=10):
        """F12, then the path of the new kiv%i.png."""
        before = set(f for f in os.listdir(self.dir) if f.startswith("kiv") and f.endswith(".png"))
        self.key("F12")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            now = set(f for f in os.listdir(self.dir) if f.startswith("kiv") and f.endswith(".png"))
            if now - before:
                return self.wait_file(sorted(now - before)[0])
            time.sleep(0.05)
        raise AssertionError("F12 saved no screenshot")

    def close_window(self):
        """What the window's close button does: a WM_DELETE_WINDOW request to the window."""
        send_delete_window(self.display.name, int(self.window))

    def path(self, name):
        return os.path.join(self.dir, name)

    def xdotool(self, *args, timeout=10):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=timeout)

    def wait_window(self, timeout=20, skip_intro=True):
        """The window's id once it exists; by default also skips the intro the program starts with."""
        window = self.find_window(timeout)
        if skip_intro:
            self.skip_intro()
        return window

    def skip_intro(self, timeout=15):
        """Waits until the intro shows (the window is no longer black), then Esc leads to the title screen."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.window_mean() < 0.01:
            time.sleep(0.1)
        time.sleep(0.2)
        self.key("Escape")
        time.sleep(0.6)

    def window_mean(self):
        """The mean brightness of the window's pixels (0 black .. 1 white), read from outside the program."""
        grab = subprocess.run(["import", "-window", str(self.window), "miff:-"], env=self.env, capture_output=True,
                              timeout=10)
        if grab.returncode != 0:
            return 0.0
        mean = subprocess.run(["convert", "-", "-format", "%[fx:mean]", "info:"], input=grab.stdout,
                              capture_output=True, timeout=10)
        try:
            return float(mean.stdout.decode())
        except ValueError:
            return 0.0

    def find_window(self, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError("kiv ended early (exit %s): %s %s" % (
                    self.process.returncode, self.messages(), self.output()))
            found = self.xdotool("search", "--name", "^%s$" % WINDOW_NAME)
            ids = found.stdout.split()
            if ids:
                self.window = ids[-1]
                return self.window
            time.sleep(0.1)
        raise AssertionError("no window named %r" % WINDOW_NAME)

    def window_size(self):
        geometry = self.xdotool("getwindowgeometry", "--shell", self.window).stdout
        values = dict(line.split("=") for line in geometry.split() if "=" in line)
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, x, y):
        """Mouse button 1 at window pixel (x, y)."""
        self.xdotool("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.15)
        self.xdotool("mousedown", "1")
        time.sleep(0.15)
        self.xdotool("mouseup", "1")

    def xprop(self, *names):
        return subprocess.run(["xprop", "-id", str(self.window), *names], env=self.env, capture_output=True,
                              text=True, timeout=10).stdout

    def root_pixels(self):
        """The whole X screen as (width, height, RGB bytes)."""
        grab = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env, capture_output=True, timeout=20)
        w, h = (int(v) for v in self.display.size.split("x"))
        return w, h, grab.stdout

    def key(self, name, hold=0.15):
        self.xdotool("windowfocus", "--sync", self.window)
        self.xdotool("keydown", "--window", self.window, name)
        time.sleep(hold)
        self.xdotool("keyup", "--window", self.window, name)

    def wait_file(self, name, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.exists(self.path(name)) and os.path.getsize(self.path(name)) > 0:
                time.sleep(0.2)
                return self.path(name)
            time.sleep(0.05)
        raise AssertionError("%s was not written" % name)

    def wait_exit(self, timeout=15):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("kiv did not end")

    def messages(self):
        if not os.path.exists(self.messages_path):
            return ""
        with open(self.messages_path, "rb") as f:
            return f.read().decode("latin-1")

    def output(self):
        try:
            out, _ = self.process.communicate(timeout=1)
            return out.decode("latin-1", "replace")
        except subprocess.TimeoutExpired:
            return ""

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process.stdout:
            self.process.stdout.close()
        shutil.rmtree(self.dir, ignore_errors=True)


# --- the program's files: kivopt.dat fields and kivhi score files ---------------------------------------

DEFAULT_FIELDS = [2, 1, 3, 255, 192, 0, 1, 0, 0, 84, 85, 82, 83, 26, 24, 3, 22, -1, -1, -1, -1, 0, 1, 2, 3]


def c_remainder(a, b):
    return a - b * int(a / b)


def encode(fields):
    out = ""
    for v in fields:
        digits = (int(v / 100), int(c_remainder(v, 100) / 10), c_remainder(v, 10))
        out += "[" + "".join(chr(48 + d) for d in digits)
    return out.encode("latin-1")


def with_fields(**changes):
    """kivopt.dat bytes: the default fields with some changed (key0..key7 are the bindings)."""
    names = ["explosions", "control", "skill", "sound", "music", "screen", "speed", "effect", "mode"]
    fields = list(DEFAULT_FIELDS)
    for name, value in changes.items():
        if name.startswith("key"):
            fields[9 + int(name[3:])] = value
        else:
            fields[names.index(name)] = value
    return encode(fields)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def wait_for_bytes(path, expected, timeout=5):
    """The file's bytes once they are the expected ones, or at the timeout."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(path) and read_bytes(path) == expected:
            break
        time.sleep(0.1)
    return read_bytes(path) if os.path.exists(path) else None


def read_score_file(path):
    """The 24 entries of a kivhi file, unscrambled: (initials, skill, level, score)."""
    data = read_bytes(path)
    keys = data[1:4]
    entries = []
    for i in range(24):
        e = data[4 + 12 * i:16 + 12 * i]
        initials = "".join(chr((e[2 * k] - keys[k]) % 256) for k in range(3))
        entries.append((initials, (e[6] - keys[0]) % 256, (e[7] - keys[2]) % 256, struct.unpack("<I", e[8:12])[0]))
    return data, entries


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


def send_delete_window(display_name, window):
    """Sends the window manager's close request to a window through Xlib."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError("cannot open display %s" % display_name)
    event = _Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def image_size(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    w, h = out.stdout.split()
    return int(w), int(h)


def rgb_pixels(path):
    """The image as (width, height, bytes of RGB triples)."""
    w, h = image_size(path)
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return w, h, raw


def pixel(image, x, y):
    w, _, raw = image
    i = 3 * (y * w + x)
    return raw[i], raw[i + 1], raw[i + 2]


def field_pixels(shot, left=FIELD_LEFT, width=FIELD_WIDTH):
    """The RGB bytes of the play field alone (the doubled look), without the sidebars that animate beside it."""
    w, h, raw = shot
    return b"".join(raw[3 * (y * w + left):3 * (y * w + left + width)] for y in range(h))


def field_share_equal(a, b, left=FIELD_LEFT, width=FIELD_WIDTH):
    """The share of play-field pixels two screenshots of the same size have alike."""
    w, h, _ = a
    pa, pb = field_pixels(a, left, width), field_pixels(b, left, width)
    same = sum(pa[i:i + 3] == pb[i:i + 3] for i in range(0, len(pa), 3))
    return same / (width * h)


def field_match(shot, picture_path, left=FIELD_LEFT, at=(0, 0), step=3, tolerance=24, skip_transparent=False):
    """How much of a play-field picture a doubled-mode screenshot shows at play-field point at: the share of
    sampled picture pixels found (within the tolerance) at the screen pixel of the doubled field."""
    picture = rgb_pixels(picture_path)
    w, h, _ = picture
    matches = total = 0
    for y in range(0, h, step):
        for x in range(0, w, step):
            expected = pixel(picture, x, y)
            if skip_transparent and expected == (0, 0, 0):
                continue
            got = pixel(shot, left + 2 * (at[0] + x), 2 * (at[1] + y))
            total += 1
            matches += all(abs(a - b) <= tolerance for a, b in zip(expected, got))
    return matches / max(total, 1)
