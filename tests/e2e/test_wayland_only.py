"""The game on a Wayland compositor with no X server at all (no XWayland):
under sway, as a player may run it, the room shows and takes the keys, the
computer shows its error box where sway puts it, and the exit caption ends
the game; on a compositor without a seat (weston's headless one) the game
says why it cannot play and ends with status 1, never by a signal.

Each compositor runs in a private runtime folder of its own, gone with it.
sway refuses to run as root: run by root, the test starts it as an
unprivileged user, the game and the tools as root. The screen comes from grim, the pointer
and the keys from virtual ones the compositor offers (sway has no input
devices here), through virtual_input.

Run: python3 test_wayland_only.py PATH/TO/odnushka PATH/TO/virtual_input
"""

import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import DesktopError, Game, Screenshot, twips_to_px, wait_until  # noqa: E402
from test_play import (BOX_INNER, BOX_OK, BOX_TITLE, DESKTOP, ICON_MY_COMPUTER, START_BUTTON,  # noqa: E402
                       START_MENU, count, dark, walker_hair)

BINARY = INPUT = None
WIDTH, HEIGHT = 1024, 768
COMPOSITOR_USER = "nobody"

# Places in the room, in its window's pixels at scale 1.
HUNGER_BAR = (twips_to_px(9840) + 5, twips_to_px(660) + 3)
ON_CAPTION = (749, 572)
CAPTION = (713, 560, 785, 585)  # the exit caption's rectangle, x0 y0 x1 y1
GREEN, YELLOW = (0, 255, 0), (255, 255, 0)
TEAL = (0, 127, 127)

SWAY_CONFIG = f"""xwayland disable
output HEADLESS-1 resolution {WIDTH}x{HEIGHT} position 0 0
"""


def screenshot_from_ppm(data):
    """grim's binary PPM: a header of three numbers, then RGB bytes."""
    if not data.startswith(b"P6"):
        raise DesktopError("grim gave no screenshot")
    fields, at = [], 2
    while len(fields) < 3:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(int(data[at:end]))
        at = end
    width, height, _ = fields
    start = at + 1

    def read_row(y):
        row = data[start + y * width * 3:start + (y + 1) * width * 3]
        return [tuple(row[i:i + 3]) for i in range(0, len(row), 3)]

    return Screenshot(width, height, read_row)


class Sway:
    """sway on its headless backend, no XWayland, one output of WIDTH x HEIGHT."""

    def __init__(self, test):
        for tool in ("sway", "swaymsg", "grim", "setpriv"):
            if not shutil.which(tool):
                raise DesktopError(f"{tool} is not installed (scripts/install-deps installs it)")
        self.runtime = tempfile.mkdtemp(prefix="odnushka-sway-")
        test.addCleanup(shutil.rmtree, self.runtime, True)
        config = os.path.join(self.runtime, "config")
        with open(config, "w") as f:
            f.write(SWAY_CONFIG)
        as_user = []
        if os.geteuid() == 0:
            user = pwd.getpwnam(COMPOSITOR_USER)
            os.chown(self.runtime, user.pw_uid, user.pw_gid)
            as_user = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"]
        compositor_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.runtime,
                          "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless",
                          "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.log = open(os.path.join(self.runtime, "log"), "w+")
        self.process = subprocess.Popen(as_user + ["sway", "-c", config], env=compositor_env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        test.addCleanup(self.close)
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_SOCKET")}
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.env["WAYLAND_DISPLAY"], self.env["SWAYSOCK"] = wait_until(self._sockets, "sway to take clients")
        # The seat's keyboard and pointer are there before the game, as a
        # player's are.
        self.input = None
        self.move(0, 0)

    def _sockets(self):
        if self.process.poll() is not None:
            self.log.seek(0)
            raise DesktopError(f"sway ended (status {self.process.returncode}): {self.log.read()[-2000:]}")
        names = os.listdir(self.runtime)
        wayland = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
        ipc = [os.path.join(self.runtime, n) for n in names if n.startswith("sway-ipc.")]
        if not wayland or not ipc:
            return None
        if subprocess.run(["swaymsg", "-s", ipc[0], "-t", "get_outputs"], capture_output=True).returncode != 0:
            return None
        return wayland[0], ipc[0]

    def running(self):
        return self.process.poll() is None

    def windows(self):
        """Every toplevel sway shows: {title: its content's rectangle on the output}."""
        done = subprocess.run(["swaymsg", "-t", "get_tree"], env=self.env, capture_output=True, text=True,
                              timeout=20)
        found = {}

        def walk(node):
            if node.get("pid") and node.get("visible"):
                outer, inner = node["rect"], node["window_rect"]
                found[node["name"]] = (outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"],
                                       inner["height"])
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        if done.returncode == 0:
            walk(json.loads(done.stdout))
        return found

    def window_report(self):
        return f"sway's windows: {self.windows()}"

    def screenshot(self):
        done = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True, timeout=20)
        if done.returncode != 0:
            raise DesktopError(f"grim failed: {done.stderr.decode().strip()}")
        return screenshot_from_ppm(done.stdout)

    def _tell(self, line):
        if not self.input:
            self.input = subprocess.Popen([INPUT, str(WIDTH), str(HEIGHT)], env=self.env, text=True,
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.input.stdin.write(line + "\n")
        self.input.stdin.flush()
        if self.input.stdout.readline().strip() != "done":
            raise DesktopError(f"the virtual input did not {line} (status {self.input.poll()})")

    def move(self, x, y):
        self._tell(f"move {x} {y}")

    def click(self, x, y):
        self.move(x, y)
        self._tell("click")

    def double_click(self, x, y):
        self.move(x, y)
        self._tell("click")
        self._tell("click")

    def key(self, *names):
        for name in names:
            self._tell(f"key {name}")

    def close(self):
        if self.input:
            self.input.stdin.close()
            self.input.wait(timeout=20)
            self.input.stdout.close()
            self.input = None
        if self.running():
            self.process.terminate()
            self.process.wait(timeout=20)
        self.log.close()


class Weston:
    """weston on its headless backend: an output, but no seat at all."""

    def __init__(self, test):
        if not shutil.which("weston"):
            raise DesktopError("weston is not installed (scripts/install-deps installs it)")
        self.runtime = tempfile.mkdtemp(prefix="odnushka-weston-")
        test.addCleanup(shutil.rmtree, self.runtime, True)
        socket = "odnushka-test"
        self.process = subprocess.Popen(
            ["weston", "--no-config", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        test.addCleanup(self.close)
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_SOCKET")}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=socket)
        wait_until(lambda: self._listening(socket), "weston to take clients")

    def _listening(self, socket):
        if self.process.poll() is not None:
            raise DesktopError(f"weston ended (status {self.process.returncode})")
        # The socket is there once weston listens; a client that comes before
        # weston serves it waits for its answer.
        return os.path.exists(os.path.join(self.runtime, socket))

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=20)


def bar_green(at):
    def check(shot):
        r, g, b = shot.pixel(at[0] + HUNGER_BAR[0], at[1] + HUNGER_BAR[1])
        return g > 150 and r < 80 and b < 80
    return check


def caption_is(colour, at):
    x0, y0, x1, y1 = CAPTION
    return lambda shot: shot.count(at[0] + x0, at[1] + y0, at[0] + x1, at[1] + y1, colour) >= 20


class OnSway(unittest.TestCase):
    """sway without XWayland: SDL's Wayland driver, the room, the exit."""

    def test_the_room_shows_and_the_exit_caption_ends_the_game(self):
        sway = Sway(self)
        game = Game(sway, BINARY)
        self.addCleanup(game.stop)
        # Where sway shows the room's content, read anew with each picture:
        # the window is laid out (and gets its title bar) after it maps.
        def room_shows(shot):
            room = sway.windows().get("Form1")
            return room and bar_green(room)(shot)
        game.wait_for(room_shows, "the room with a green hunger bar", 20)
        # Over the whole output, with no title bar: floated there, or tiled
        # and then asked for the compositor's full screen.
        room = wait_until(lambda: sway.windows().get("Form1") == (0, 0, WIDTH, HEIGHT) and (0, 0),
                          "the room over the whole output")
        x, y = room
        game.wait_for(caption_is(YELLOW, room), "the exit caption in yellow")
        # Green under the pointer: the game hears the compositor's pointer.
        game.move(x + ON_CAPTION[0], y + ON_CAPTION[1])
        game.wait_for(caption_is(GREEN, room), "the exit caption to turn green under the pointer")
        game.click(x + ON_CAPTION[0], y + ON_CAPTION[1])
        status, said = game.wait_exit(), game.process.stderr.read()
        self.assertEqual(status, 0, said)
        self.assertEqual(said, "", "nothing to complain of")
        self.assertTrue(sway.running(), "sway outlives the game")


class PlayedOnSway(unittest.TestCase):
    """Played by keys and pointer: to the computer, its error box and back."""

    def walker_at(self, game, left, top, what):
        game.wait_for(lambda s: count(s, walker_hair(left, top), dark) > 10, what)

    def box_ok(self, game, sway):
        """Where the box's OK button shows, the box wherever sway put it: read
        anew with each picture, as sway lays a window out (and gives it its
        title bar) after it maps."""
        seen = {}

        def ok_in_sight(shot):
            box = sway.windows().get(BOX_TITLE)
            if box:
                seen["ok"] = (box[0] + BOX_OK[0] - BOX_INNER[0], box[1] + BOX_OK[1] - BOX_INNER[1])
            return box and shot.pixel(*seen["ok"]) == (192, 192, 192)
        game.wait_for(ok_in_sight, "the error box's OK button in sight")
        return seen["ok"]

    def test_the_keys_the_computer_its_box_and_the_room_again(self):
        sway = Sway(self)
        game = Game(sway, BINARY)
        self.addCleanup(game.stop)
        wait_until(lambda: sway.windows().get("Form1") == (0, 0, WIDTH, HEIGHT), "the room over the whole output")
        self.walker_at(game, 3600, 3960, "the walker at the start")
        sway.key("Left", "Return")
        game.wait_for(lambda s: s.pixel(*DESKTOP) == TEAL, "the computer's desktop over the room")
        # A Wayland window cannot choose its place: the box is where sway
        # puts a dialog, over the computer.
        game.double_click(*ICON_MY_COMPUTER)
        game.click(*self.box_ok(game, sway))
        wait_until(lambda: BOX_TITLE not in sway.windows(), "OK to close the box")
        game.double_click(*ICON_MY_COMPUTER)
        self.box_ok(game, sway)
        game.click(*START_BUTTON)
        game.wait_for(lambda s: s.pixel(*START_MENU) == (0, 0, 127), "the start menu")
        game.click(*START_MENU)
        game.wait_for(lambda s: s.pixel(*DESKTOP) != TEAL, "the room again")
        self.assertIn(BOX_TITLE, sway.windows(), "leaving the computer leaves the box open")
        sway.key("Up", "Up")
        self.walker_at(game, 3400, 3560, "the room taking the keys again")
        game.move(*ON_CAPTION)
        game.wait_for(caption_is(GREEN, (0, 0)), "the exit caption to turn green under the pointer")
        game.click(*ON_CAPTION)
        status, said = game.wait_exit(), game.process.stderr.read()
        self.assertEqual(status, 0, said)
        self.assertEqual(said, "", "nothing to complain of")


class WithoutASeat(unittest.TestCase):
    """A compositor offering no keyboard or pointer: said, status 1."""

    def test_the_game_says_why_and_ends_with_status_1(self):
        weston = Weston(self)
        done = subprocess.run([BINARY], env=weston.env, capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 1, f"status {done.returncode}: {done.stderr}")
        self.assertIn("Wayland compositor at odnushka-test offers no seat", done.stderr)
        self.assertIn("no keyboard or pointer to play with", done.stderr)


if __name__ == "__main__":
    BINARY, INPUT = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
