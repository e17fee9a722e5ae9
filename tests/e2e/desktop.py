"""A real X desktop for the game: an Xvfb server, optionally a window manager,
the game process, real input through xdotool and screenshots through xwd.

Every wait polls with a deadline and fails with a message saying what never
happened, so a broken build fails fast instead of hanging the suite.
"""

import os
import shutil
import signal
import struct
import subprocess
import time
import zlib

from window_managers import WindowManager

WIDTH, HEIGHT = 1024, 768


class DesktopError(AssertionError):
    pass


def twips_to_px(twips, scale=1):
    """The pixel whose centre lies at a twips position (15 twips a pixel)."""
    return int(twips * scale / 15)


def wait_until(predicate, what, timeout=10.0, interval=0.05):
    """Polls predicate until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise DesktopError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Screenshot:
    """The root window's pixels as (r, g, b) tuples, rows decoded when asked."""

    def __init__(self, width, height, row_reader):
        self.width, self.height = width, height
        self._read_row = row_reader
        self._rows = {}

    def row(self, y):
        if y not in self._rows:
            self._rows[y] = self._read_row(y)
        return self._rows[y]

    def pixel(self, x, y):
        return self.row(y)[x]

    def count(self, x0, y0, x1, y1, colour):
        """Pixels of exactly this colour in [x0, x1) x [y0, y1)."""
        return sum(self.row(y)[x0:x1].count(colour) for y in range(y0, y1))

    def save_png(self, path):
        raw = b"".join(b"\0" + bytes(c for px in self.row(y) for c in px) for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))

    @staticmethod
    def from_xwd(data):
        # XWD: a header of big-endian 32-bit fields, the window name, the
        # colour map, then the pixels; a 24-bit TrueColor root is mostly 32 bits
        # a pixel, now and then packed into 24; 15 and 16 bits take 16, 30 take
        # 32. Each channel comes as 8 bits, its top bits where it has fewer.
        if len(data) < 100:
            raise DesktopError("xwd gave no screenshot")
        fields = struct.unpack(">25I", data[:100])
        (header_size, _, _, depth, width, height, _, byte_order, _, _, _, bits_per_pixel, bytes_per_line,
         _, red_mask, green_mask, blue_mask, _, _, ncolors) = fields[:20]
        if bits_per_pixel not in (16, 24, 32):
            raise DesktopError(f"screenshot has {bits_per_pixel} bits a pixel, expected 16, 24 or 32 (depth {depth})")
        start = header_size + ncolors * 12
        size = bits_per_pixel // 8
        order = "little" if byte_order == 0 else "big"
        shifts = [m.bit_length() - 8 for m in (red_mask, green_mask, blue_mask)]

        def channel(v, mask, shift):
            return (v & mask) >> shift if shift >= 0 else (v & mask) << -shift

        def read_row(y):
            at = start + y * bytes_per_line
            row = data[at:at + width * size]
            if size in (2, 4):
                values = struct.unpack(("<" if byte_order == 0 else ">") + f"{width}{'H' if size == 2 else 'I'}", row)
            else:
                values = [int.from_bytes(row[i:i + 3], order) for i in range(0, width * 3, 3)]
            return [(channel(v, red_mask, shifts[0]), channel(v, green_mask, shifts[1]),
                     channel(v, blue_mask, shifts[2])) for v in values]

        return Screenshot(width, height, read_row)

    @staticmethod
    def from_ppm(data):
        """A binary PPM of 8-bit channels, as compositors' screenshots come."""
        fields = data[:64].split(maxsplit=4)
        if len(fields) < 5 or fields[0] != b"P6" or fields[3] != b"255":
            raise DesktopError("the screenshot is no 8-bit PPM")
        width, height = int(fields[1]), int(fields[2])
        start = len(data) - width * height * 3

        def read_row(y):
            row = data[start + y * width * 3:start + (y + 1) * width * 3]
            return list(zip(row[0::3], row[1::3], row[2::3]))

        return Screenshot(width, height, read_row)


class Desktop:
    """An Xvfb server on a display number of its own choosing."""

    def __init__(self, window_manager=None, width=WIDTH, height=HEIGHT, dpi=None, depth=24):
        for tool in ("Xvfb", "xdotool", "xwd", "xprop"):
            if not shutil.which(tool):
                raise DesktopError(f"{tool} is not installed (scripts/install-deps installs it)")
        read_end, write_end = os.pipe()
        command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x{depth}",
                   "-nolisten", "tcp", "-noreset"]
        if dpi:
            command += ["-dpi", str(dpi)]
        self._server = subprocess.Popen(command, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as ready:  # Xvfb writes its number once it takes clients
            number = ready.readline().strip()
        if not number:
            self.close()
            raise DesktopError("Xvfb did not start")
        self.display = ":" + number.decode()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self._wm = None
        if window_manager and window_manager != "none":
            self._start_window_manager(window_manager)

    def _start_window_manager(self, name):
        try:
            self._wm = WindowManager(name, self)
            wait_until(lambda: self._wm.ready(self), f"{name} to manage the display")
        except (FileNotFoundError, DesktopError) as e:
            self.close()
            raise DesktopError(str(e))

    def window_property(self, window, name):
        """A property's value as xprop prints it ("" when empty), or None."""
        where = ["-root"] if window == "root" else ["-id", window]
        out = self.run("xprop", *where, name).strip()
        if not out.startswith(name) or "not found" in out or "no such atom" in out:
            return None
        value = out[len(name):]
        if value.startswith("("):
            value = value[value.index(")") + 1:]
        value = value.lstrip(" =:")
        return value.removeprefix("window id # ").strip()

    def focus_owner(self):
        """The window holding the X input focus: an id, or "root" or "none"."""
        out = self.run("xdotool", "getwindowfocus", "-f").strip()
        if out in ("", "0"):
            return "none"
        return "root" if out == "1" else hex(int(out))

    def run(self, *command, check=False):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=20)
        if check and done.returncode != 0:
            raise DesktopError(f"{' '.join(command)} failed: {done.stderr.strip()}")
        return done.stdout

    def screenshot(self):
        # xwd gives up when a window it walks goes away under it (a window
        # manager unmapping a frame as it iconifies one): take it again.
        for attempt in range(3):
            done = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True,
                                  timeout=20)
            if len(done.stdout) >= 100 or attempt == 2:
                break
            time.sleep(0.05)
        if len(done.stdout) < 100:
            raise DesktopError(f"xwd gave no screenshot: {done.stderr.decode(errors='replace').strip()}")
        return Screenshot.from_xwd(done.stdout)

    def move(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), check=True)

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", str(x), str(y), "click", str(button), check=True)

    def double_click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1", check=True)

    def drag(self, x0, y0, x1, y1):
        """Presses at one place, moves to another as a hand would, releases there."""
        self.run("xdotool", "mousemove", str(x0), str(y0), "mousedown", "1", check=True)
        for step in (1, 2, 3):
            time.sleep(0.05)
            self.move(x0 + (x1 - x0) * step // 3, y0 + (y1 - y0) * step // 3)
        self.run("xdotool", "mouseup", "1", check=True)

    def close_window(self, window):
        """What a close button does: the manager asks the window to close."""
        self.run("wmctrl", "-i", "-c", window, check=True)

    def move_window(self, window, x, y):
        """As another program moves a window: its inner area to x, y."""
        self.run("xdotool", "windowmove", "--sync", window, str(x), str(y), check=True)

    def key(self, *names):
        self.run("xdotool", "key", "--delay", "30", *names, check=True)

    def windows_named(self, name, visible=True):
        # xdotool's name search does not match Cyrillic titles: compare each one.
        ids = self.run("xdotool", "search", *(["--onlyvisible"] if visible else []), "--name", ".").split()
        return [hex(int(i)) for i in ids if self.run("xdotool", "getwindowname", i).strip() == name]

    def window_exists(self, name):
        return bool(self.windows_named(name))

    def geometry(self, window):
        """A window's inner area on the root: x, y, width, height."""
        fields = {}
        for line in self.run("xwininfo", "-id", window).splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def window_report(self):
        """The focus, the stacking and each managed window with its map and
        manager states: what a failed check saw beside the screenshot."""
        lines = [f"focus: {self.focus_owner()}"]
        stacking = self.window_property("root", "_NET_CLIENT_LIST_STACKING")
        if stacking is not None:
            lines.append(f"manager's stacking, bottom to top: {stacking}")
        for i in reversed(self.run("xdotool", "search", "--name", ".").split()):
            window = hex(int(i))
            state = self.window_property(window, "WM_STATE")
            if state is None and self._wm:
                continue  # the manager's own windows and frames
            name = self.run("xdotool", "getwindowname", i).strip()
            mapped = next((line.split(":", 1)[1].strip() for line in self.run("xwininfo", "-id", window).splitlines()
                           if "Map State" in line), "?")
            net_state = self.window_property(window, "_NET_WM_STATE")
            lines.append(" ".join(f"{window} {name!r}: {mapped}, WM_STATE {state}, _NET_WM_STATE {net_state}".split()))
        return "\n".join(lines)

    def focused_window_name(self):
        return self.run("xdotool", "getwindowfocus", "getwindowname").strip()

    def close(self):
        if self._wm:
            self._wm.close()
            self._wm = None
        for process in (self._server,):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Game:
    """The game binary running on a desktop."""

    def __init__(self, desktop, binary, *args):
        self.desktop = desktop
        self.process = subprocess.Popen([binary, *args], env=desktop.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)

    def running(self):
        return self.process.poll() is None

    def screenshot(self):
        return self.desktop.screenshot()

    def wait_for(self, condition, what, timeout=10.0):
        """Polls screenshots until condition(shot) holds; returns the shot."""
        def check():
            if not self.running():
                raise DesktopError(f"the game ended (status {self.process.returncode}) while waiting for {what}: "
                                   f"{self.process.stderr.read().strip()}")
            shot = self.screenshot()
            return shot if condition(shot) else None
        try:
            return wait_until(check, what, timeout, interval=0.1)
        except DesktopError:
            self.save_evidence(what)
            raise

    def save_evidence(self, what):
        folder = os.environ.get("ODNUSHKA_E2E_SHOTS", "/tmp")
        name = "".join(c if c.isalnum() else "-" for c in what)[:60]
        try:
            path = os.path.join(folder, f"odnushka-e2e-{name}.png")
            self.screenshot().save_png(path)
            print(f"screenshot kept at {path}")
            print(self.desktop.window_report())
        except Exception as e:  # the evidence is a help, not the verdict
            print(f"no screenshot or window report: {e}")

    def wait_for_keys(self, window="Form1"):
        """Waits until the named window holds the keyboard focus. Keys typed
        before then go wherever the focus still is: a window manager or Wine
        hands it over a while after a window shows, longer on a busy machine."""
        def check():
            if not self.running():
                raise DesktopError(f"the game ended (status {self.process.returncode}) while waiting for "
                                   f"{window} to hold the keys")
            return self.desktop.focused_window_name() == window
        try:
            wait_until(check, f"{window} to hold the keys")
        except DesktopError:
            self.save_evidence(f"{window} holding the keys")
            raise

    def wait_exit(self, timeout=5.0):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise DesktopError(f"the game still runs {timeout:.0f} s later")

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()
        for stream in (self.process.stdout, self.process.stderr):
            stream.close()

    # Input, as a player gives it.
    def move(self, x, y):
        self.desktop.move(x, y)

    def click(self, x, y):
        self.desktop.click(x, y)

    def double_click(self, x, y):
        self.desktop.double_click(x, y)

    def drag(self, x0, y0, x1, y1):
        self.desktop.drag(x0, y0, x1, y1)

    def key(self, *names):
        self.desktop.key(*names)

    def signal(self, number=signal.SIGTERM):
        self.process.send_signal(number)


def start_game(test, binary, window_manager=None, desktop=None):
    """The game on a desktop, a fresh one under window_manager unless one is
    given, gone when the test ends (the desktop given stays): (desktop, game)."""
    if desktop is None:
        desktop = Desktop(window_manager)
        test.addCleanup(desktop.close)
    game = Game(desktop, binary)
    test.addCleanup(game.stop)
    return desktop, game
