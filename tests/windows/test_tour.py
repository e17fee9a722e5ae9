"""The Windows exe under Wine, played as on Linux: the room, the toilet, the
fridge, the computer with its error box over the room, and the exit caption.
Each stop's frame is compared with the Linux build's at the same stop.

Run inside tests/windows/wine-env.sh, which gives Wine its prefix and Xvfb:
    python3 test_tour.py odnushka.exe [LINUX_ODNUSHKA]
Without the Linux game the frames are only checked to be there.
"""

import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # the imports below leave no caches in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import test_play as play  # noqa: E402  the places on screen the Linux visits use
from desktop import Desktop, DesktopError, Game, wait_until  # noqa: E402
from test_game import GREEN, ON_CAPTION, YELLOW, caption_is  # noqa: E402

EXE = None
LINUX_GAME = None

# The need bars and the money: they shrink on the wall clock, so the two
# runs show them a tick apart.
STATUS_PANEL = (600, 30, 780, 95)


class WineDesktop(Desktop):
    """The Xvfb that wine-env.sh started: Wine's one desktop for this prefix."""

    def __init__(self):
        if "WINEPREFIX" not in os.environ or "DISPLAY" not in os.environ:
            raise DesktopError("run this inside tests/windows/wine-env.sh")
        self._server = self._wm = None
        self.display = os.environ["DISPLAY"]
        self.env = dict(os.environ)


class WineGame(Game):
    """The exe started through wine, or through a Wine program that starts it
    (launcher); with none, the status is the exe's own."""

    def __init__(self, desktop, exe, launcher=()):
        self.desktop = desktop
        self.exe, self.launcher = exe, launcher
        self.process = subprocess.Popen(["wine", *launcher, exe], env=desktop.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)

    def stop(self):
        # Killing a launcher leaves the exe running: ended as Windows ends it.
        if self.launcher and self.running():
            subprocess.run(["wine", "taskkill", "/f", "/im", os.path.basename(self.exe)], env=self.desktop.env,
                           capture_output=True, timeout=30)
        super().stop()


def press(game, *keys):
    """Keys typed 100 ms apart: at xdotool's 30 ms, now and then a press
    under Wine came to nothing."""
    game.desktop.run("xdotool", "key", "--delay", "100", *keys, check=True)


def walk(game, key, times, left, top):
    """Steps one way and waits for the walker's head at left, top; the next
    way starts from there. (Under Wine, a burst of keys that turned a corner
    lost the steps after the turn.)"""
    press(game, *[key] * times)
    hair = play.walker_hair(left, top)
    game.wait_for(lambda s: play.count(s, hair, play.dark) > 10, f"the walker at {left}, {top} after {key}")


def tour(game):
    """Plays the tour; returns {stop: screenshot} and the exit's status and
    seconds under "exit". Ends with the game gone."""
    frames = {}
    frames["room"] = game.wait_for(lambda s: play.count(s, play.walker_hair(3600, 3960), play.dark) > 20,
                                   "the room with the walker at the start", timeout=30)
    # Wine's unmanaged windows never take the X focus themselves: it stays
    # with the pointer, and on a busy machine some of the keys typed so
    # never reached Wine. The room gets the focus as a window manager gives
    # it at a player's click, and holds it before the first key.
    room = wait_until(lambda: game.desktop.windows_named("Form1"), "the room's window to have its name")[0]
    game.desktop.run("xdotool", "windowfocus", "--sync", room, check=True)
    game.wait_for_keys("Form1")
    walk(game, "Up", 1, 3600, 3760)
    walk(game, "Up", 11, 3600, 1560)
    walk(game, "Left", 11, 1400, 1560)
    game.key("Return")
    frames["toilet"] = game.wait_for(lambda s: play.count(s, play.TOILET_SHIRT, play.blue) > 200,
                                     "the man seated on the toilet")
    game.key("Right")
    game.wait_for(lambda s: play.count(s, play.TOILET_SHIRT, play.blue) < 50, "the man up from the toilet")
    walk(game, "Right", 11, 3600, 1560)
    walk(game, "Down", 12, 3600, 3960)

    walk(game, "Right", 15, 6600, 3960)
    walk(game, "Up", 6, 6600, 2760)
    game.key("Return")
    frames["fridge"] = game.wait_for(lambda s: s.pixel(*play.FRIDGE_INSIDE) == (255, 255, 255), "the fridge over the room")
    game.click(*play.OK_BUTTON)
    game.wait_for(lambda s: s.pixel(*play.FRIDGE_INSIDE) == (128, 128, 128), "the room after the fridge")
    walk(game, "Down", 6, 6600, 3960)
    walk(game, "Left", 15, 3600, 3960)

    game.key("Left")
    game.key("Return")
    frames["computer"] = game.wait_for(lambda s: s.pixel(*play.DESKTOP) == (0, 127, 127), "the computer's desktop")
    game.double_click(*play.ICON_MY_COMPUTER)
    game.wait_for(lambda s: s.pixel(*play.BOX_OK) == (192, 192, 192), "the error box")
    game.click(*play.START_BUTTON)
    game.wait_for(lambda s: s.pixel(*play.START_MENU) == (0, 0, 127), "the start menu")
    game.click(*play.START_MENU)
    frames["box over the room"] = game.wait_for(
        lambda s: s.pixel(*play.DESKTOP) != (0, 127, 127) and s.pixel(*play.BOX_OK) == (192, 192, 192),
        "the room with the error box over it")
    game.click(*play.BOX_OK)
    game.wait_for(lambda s: s.pixel(*play.BOX_OK) != (192, 192, 192), "the box closed")

    game.move(*ON_CAPTION)
    game.wait_for(caption_is(GREEN, YELLOW), "the exit caption green under the pointer")
    game.click(*ON_CAPTION)
    started = time.monotonic()
    status = game.wait_exit(timeout=10)
    frames["exit"] = (status, time.monotonic() - started)
    return frames


def differing(a, b, masks=()):
    """Pixels that differ between two screenshots, outside the masks."""
    found = []
    for y in range(a.height):
        ra, rb = a.row(y), b.row(y)
        if ra == rb:
            continue
        for x in range(a.width):
            if ra[x] != rb[x] and not any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in masks):
                found.append((x, y))
    return found


def box_frame():
    """The strips around the error box's client area where Wine draws the
    window's own frame (3 pixels of border, a 22-pixel title bar with the
    border), which the Linux build on a bare server does not have."""
    x0, y0 = play.px(1965, 2250)
    x1, y1 = play.px(1965 + 4380, 2250 + 1905)
    border, title = 3, 22
    return [(x0 - border, y0 - title, x1 + border, y0), (x0 - border, y1, x1 + border, y1 + border),
            (x0 - border, y0, x0, y1), (x1, y0, x1 + border, y1)]


class Tour(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        desktop = WineDesktop()
        game = WineGame(desktop, EXE)
        try:
            cls.frames = tour(game)
            cls.stderr = game.process.stderr.read()
        finally:
            game.stop()
        cls.linux = None
        if LINUX_GAME:
            with Desktop() as linux_desktop:
                linux = Game(linux_desktop, LINUX_GAME)
                try:
                    cls.linux = tour(linux)
                finally:
                    linux.stop()

    def test_the_exit_caption_ends_the_game_at_once_with_status_0(self):
        status, seconds = self.frames["exit"]
        self.assertEqual(status, 0)
        self.assertLess(seconds, 2.0, "the process ends right after the click")
        self.assertEqual(self.stderr, "")

    def test_every_stop_looks_as_on_linux(self):
        if not self.linux:
            self.skipTest("no Linux game given to compare with")
        for stop in ("room", "toilet", "fridge", "computer", "box over the room"):
            with self.subTest(stop=stop):
                ours, theirs = self.frames[stop], self.linux[stop]
                masks = [STATUS_PANEL] + (box_frame() if stop == "box over the room" else [])
                diff = differing(ours, theirs, masks)
                folder = os.environ.get("ODNUSHKA_E2E_SHOTS", "/tmp")
                if diff:
                    name = stop.replace(" ", "-")
                    ours.save_png(os.path.join(folder, f"odnushka-wine-{name}.png"))
                    theirs.save_png(os.path.join(folder, f"odnushka-linux-{name}.png"))
                self.assertEqual(diff[:10], [], f"{len(diff)} pixels differ at the {stop} (frames kept in {folder})")


class WindowsClose(unittest.TestCase):
    """Windows has no signals: taskkill without /f posts a close to the windows."""

    def test_taskkill_closes_the_game_with_status_0(self):
        desktop = WineDesktop()
        game = WineGame(desktop, EXE)
        self.addCleanup(game.stop)
        game.wait_for(lambda s: play.green(s.pixel(660, 47)), "the room screen", timeout=30)
        subprocess.run(["wine", "taskkill", "/im", os.path.basename(EXE)], env=desktop.env, capture_output=True,
                       timeout=30, check=True)
        self.assertEqual(game.wait_exit(timeout=10), 0)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_tour.py odnushka.exe [LINUX_ODNUSHKA] [unittest options]")
    EXE = os.path.abspath(sys.argv.pop(1))
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        LINUX_GAME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
