"""The game on the displays and sessions players have: screens smaller than
800x600, colour depths from 8 to 30 bits, and sessions without a session bus.

Run: python3 test_displays.py PATH/TO/odnushka [unittest options]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Game, wait_until  # noqa: E402

BINARY = None

GAME_WIDTH, GAME_HEIGHT = 800, 600
WALL = (5220, 1470)  # twips: the room's back wall, #C0C0C0 all around
EXIT_CAPTION = (10690 + 1095 / 2, 8400 + 375 / 2)  # twips: the middle of "ВЫХОД"
FRIDGE_INSIDE = (4860, 4860)  # twips: white inside the open fridge
SAUSAGE = (5500, 6500)  # twips: a sausage's red casing, clear of the other food
ICON_MY_COMPUTER = (600 + 427, 360 + 307)  # twips: on the computer's desktop
BOX_PLACE = (1965, 2250)  # twips: the error box's inner area
BOX_OK = (1680 + 487, 1320 + 217)  # twips inside the box: its OK button
NEED_BARS = (650, 40, 730, 90)  # game pixels: they shrink as the test runs, so no picture compares them


def at(twips, shown=(GAME_WIDTH, GAME_HEIGHT)):
    """The display pixel showing a twips position of the game shown at a size."""
    return int(twips[0] / 15 * shown[0] / GAME_WIDTH), int(twips[1] / 15 * shown[1] / GAME_HEIGHT)


def shrunk_size(width, height):
    """The game's size on a display too small for it: as large as fits, of its shape."""
    if width * GAME_HEIGHT <= height * GAME_WIDTH:
        return width, width * GAME_HEIGHT // GAME_WIDTH
    return height * GAME_WIDTH // GAME_HEIGHT, height


def top_bits(colour, bits):
    """A colour as a screen with so many bits a channel keeps it, as the screenshot gives it."""
    return tuple(c & (0xFF << (8 - n)) & 0xFF for c, n in zip(colour, bits))


def shrink(rows, width, height):
    """The 800 x 600 game averaged down as the game does it: each shown pixel the
    mean of the game pixels it covers, each weighted by the part it covers."""
    def taps(drawn, shown):
        out = []
        for t in range(shown):
            lo, hi, i, weights = t * drawn, (t + 1) * drawn, t * drawn // shown, []
            while i * shown < hi:
                weights.append((i, min(hi, (i + 1) * shown) - max(lo, i * shown)))
                i += 1
            out.append(weights)
        return out
    columns, lines, total = taps(GAME_WIDTH, width), taps(GAME_HEIGHT, height), GAME_WIDTH * GAME_HEIGHT
    out = []
    for y in range(height):
        row = []
        for x in range(width):
            r = g = b = 0
            for j, wy in lines[y]:
                source = rows[j]
                for i, wx in columns[x]:
                    w, p = wy * wx, source[i]
                    r, g, b = r + w * p[0], g + w * p[1], b + w * p[2]
            row.append(tuple((c + total // 2) // total for c in (r, g, b)))
        out.append(row)
    return out


def differences(shot, expected, skip):
    """Where the screenshot's top-left differs from the expected rows, outside skip."""
    x0, y0, x1, y1 = skip
    found = []
    for y, want in enumerate(expected):
        got = shot.row(y)
        for x, colour in enumerate(want):
            if got[x] != colour and not (x0 <= x < x1 and y0 <= y < y1):
                found.append((x, y, got[x], colour))
    return found


def shown_skip(shown):
    x0, y0, x1, y1 = NEED_BARS
    return (x0 * shown[0] // GAME_WIDTH - 1, y0 * shown[1] // GAME_HEIGHT - 1,
            -(-x1 * shown[0] // GAME_WIDTH) + 1, -(-y1 * shown[1] // GAME_HEIGHT) + 1)


def leave_by_the_exit_caption(test, game, shown=(GAME_WIDTH, GAME_HEIGHT)):
    game.click(*at(EXIT_CAPTION, shown))
    test.assertEqual(game.wait_exit(), 0, "the exit caption ends the game")


_reference = {}


def reference_room():
    """The room's 800 x 600 pixels as a 24-bit display of 1024 x 768 shows them."""
    if "room" not in _reference:
        with Desktop() as desktop:
            game = Game(desktop, BINARY)
            try:
                shot = game.wait_for(lambda s: s.pixel(*at(WALL)) == (192, 192, 192), "the room at 24 bits")
                _reference["room"] = [shot.row(y)[:GAME_WIDTH] for y in range(GAME_HEIGHT)]
            finally:
                game.stop()
    return _reference["room"]


def start(test, **desktop_options):
    desktop = Desktop(**desktop_options)
    test.addCleanup(desktop.close)
    game = Game(desktop, BINARY)
    test.addCleanup(game.stop)
    return desktop, game


class SmallScreens(unittest.TestCase):
    """Below 800x600 the whole game is shown, shrunk, and answers where it is drawn."""

    def test_the_whole_game_shrunk_from_the_top_left(self):
        for width, height in ((640, 480), (800, 480)):
            with self.subTest(f"{width}x{height}"):
                shown = (640, 480)
                desktop, game = start(self, width=width, height=height)
                shot = game.wait_for(lambda s: s.pixel(*at(WALL, shown)) == (192, 192, 192), "the room, shrunk")
                found = differences(shot, shrink(reference_room(), *shown), shown_skip(shown))
                self.assertEqual(found[:5], [], f"{len(found)} pixels differ from the room averaged down")
                for x in range(shown[0], width, 7):
                    self.assertEqual(shot.pixel(x, height // 2), (0, 0, 0), "black beside the game")
                leave_by_the_exit_caption(self, game, shown)

    def test_a_panel_leaves_the_game_the_room_above_it(self):
        desktop = Desktop("icewm", width=640, height=480)
        self.addCleanup(desktop.close)

        def work_area():
            fields = (desktop.window_property("root", "_NET_WORKAREA") or "").split(",")
            return [int(f) for f in fields[:4]] if len(fields) >= 4 else None
        area = wait_until(lambda: (a := work_area()) and a[3] < 480 and a, "icewm's taskbar to take its room")
        shown = shrunk_size(area[0] + area[2], area[1] + area[3])
        game = Game(desktop, BINARY)
        self.addCleanup(game.stop)
        shot = game.wait_for(lambda s: s.pixel(*at(WALL, shown)) == (192, 192, 192), "the room, shrunk above the taskbar")
        found = differences(shot, shrink(reference_room(), *shown), shown_skip(shown))
        self.assertEqual(found[:5], [], f"{len(found)} pixels differ from the room averaged down")
        leave_by_the_exit_caption(self, game, shown)

    def test_a_click_on_food_at_its_shrunk_place_eats_it(self):
        shown = (640, 480)
        desktop, game = start(self, width=640, height=480)
        game.wait_for(lambda s: s.pixel(*at(WALL, shown)) == (192, 192, 192), "the room, shrunk")
        game.wait_for_keys()
        game.key(*["Right"] * 15, *["Up"] * 6, "Return")
        shot = game.wait_for(lambda s: min(s.pixel(*at(FRIDGE_INSIDE, shown))) > 240, "the fridge screen, shrunk")
        r, g, b = shot.pixel(*at(SAUSAGE, shown))
        self.assertTrue(r > 150 and g < 60, f"a sausage's red casing, got {(r, g, b)}")
        game.click(*at(SAUSAGE, shown))
        game.wait_for(lambda s: s.pixel(*at(SAUSAGE, shown)) != (r, g, b), "the sausage eaten")


    def test_the_error_box_keeps_its_size_at_its_shrunk_place(self):
        shown = (640, 480)
        desktop, game = start(self, width=640, height=480)
        game.wait_for(lambda s: s.pixel(*at(WALL, shown)) == (192, 192, 192), "the room, shrunk")
        game.wait_for_keys()
        game.key("Left", "Return")
        game.wait_for(lambda s: s.pixel(*at(WALL, shown)) != (192, 192, 192), "the computer, shrunk")
        game.double_click(*at(ICON_MY_COMPUTER, shown))
        box = wait_until(lambda: desktop.windows_named("Ошибка"), "a window titled Ошибка")[0]
        # Over the same place of the shrunk computer, to the nearest pixel edge.
        place = tuple(round(t / 15 * n / g) for t, n, g in zip(BOX_PLACE, shown, (GAME_WIDTH, GAME_HEIGHT)))
        x, y, width, height = wait_until(lambda: (g := desktop.geometry(box))[:2] == place and g,
                                         f"the box at {place}")
        self.assertEqual((width, height), (292, 127), "unshrunk, so its message stays legible")
        ok = (x + at(BOX_OK)[0], y + at(BOX_OK)[1])
        game.wait_for(lambda s: s.pixel(*ok) == (192, 192, 192), "the box's OK button in sight")
        game.click(*ok)
        wait_until(lambda: not desktop.window_exists("Ошибка"), "OK to close the box")


class ColourDepths(unittest.TestCase):
    """Every depth shows the room as 24 bits do, to the bits it keeps."""

    def test_the_room_as_at_24_bits(self):
        # 30 bits also under a window manager: the OpenGL windows must cover
        # the display unframed, as the others do.
        for depth, bits, manager in ((24, (8, 8, 8), None), (15, (5, 5, 5), None), (16, (5, 6, 5), None),
                                     (30, (8, 8, 8), None), (30, (8, 8, 8), "openbox")):
            with self.subTest(f"{depth} bits under {manager or 'no window manager'}"):
                desktop, game = start(self, depth=depth, window_manager=manager)
                wall = top_bits((192, 192, 192), bits)
                shot = game.wait_for(lambda s: s.pixel(*at(WALL)) == wall, f"the room at {depth} bits")
                expected = [[top_bits(c, bits) for c in row] for row in reference_room()]
                found = differences(shot, expected, shown_skip((GAME_WIDTH, GAME_HEIGHT)))
                self.assertEqual(found[:5], [], f"{len(found)} pixels differ from the room at 24 bits")
                leave_by_the_exit_caption(self, game)

    def test_eight_bits_draw_or_say_why(self):
        desktop, game = start(self, depth=8)
        wait_until(lambda: not game.running() or desktop.window_exists("Form1"), "the game to show or to end")
        if game.running():
            leave_by_the_exit_caption(self, game)
            return
        self.assertEqual(game.process.returncode, 1)
        message = game.process.stderr.read()
        self.assertIn("colour depth", message)
        self.assertIn("15, 16, 24 and 30 bits", message)


# Run inside new mount and process namespaces: libdbus's launcher replaced by
# one that notes it ran and leaves a process behind as the real one's daemon
# does; HOME read-only if asked; after the game, every process still in the
# namespace is named.
IN_NAMESPACE = r"""
game=$1 home=$2 tools=$3 readonly=$4
mount -t overlay overlay -o "lowerdir=/usr/bin,upperdir=$tools/up,workdir=$tools/work" /usr/bin || exit 97
if [ "$readonly" = 1 ]; then
  { mount --bind "$home" "$home" && mount -o remount,bind,ro "$home"; } || exit 97
fi
"$game"
status=$?
for p in /proc/[0-9]*; do
  [ "${p#/proc/}" = 1 ] || echo "left behind: $(tr '\0' ' ' < "$p/cmdline")"
done
exit $status
"""


def tree(folder):
    return sorted((os.path.relpath(os.path.join(d, n), folder), os.stat(os.path.join(d, n)).st_mtime_ns)
                  for d, dirs, files in os.walk(folder) for n in dirs + files)


class SessionBus(unittest.TestCase):
    """Without a session bus the game starts none and writes nothing; with one
    it uses it as before."""

    def test_no_bus_no_daemon_nothing_under_home(self):
        if os.geteuid() != 0 or not shutil.which("unshare"):
            self.skipTest("needs root and unshare to replace the bus launcher")
        # A chroot whose root is no mount point (the Debian 13 leg of CI) has
        # no mount namespace of its own to make.
        if subprocess.run(["unshare", "--mount", "true"], capture_output=True).returncode != 0:
            self.skipTest("this machine makes no private mount namespace to replace the bus launcher in")
        for readonly in (True, False):
            with self.subTest("read-only HOME" if readonly else "writable HOME"):
                folder = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, folder)
                home, tools, launched = (os.path.join(folder, n) for n in ("home", "tools", "launched"))
                for d in (home, tools + "/up", tools + "/work"):
                    os.makedirs(d)
                with open(os.path.join(home, ".profile"), "w") as f:
                    f.write("# a player's own file\n")
                launcher = os.path.join(tools, "up", "dbus-launch")
                with open(launcher, "w") as f:
                    f.write(f"#!/bin/sh\necho \"$*\" >> {launched}\nsleep 600 </dev/null >/dev/null 2>&1 &\nexit 1\n")
                os.chmod(launcher, 0o755)
                before = tree(home)

                desktop = Desktop()
                self.addCleanup(desktop.close)
                for name in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
                    desktop.env.pop(name, None)
                desktop.env["HOME"] = home
                game = Game(desktop, "unshare", "--mount", "--pid", "--fork", "--kill-child", "--mount-proc",
                            "sh", "-c", IN_NAMESPACE, "sh", BINARY, home, tools, "1" if readonly else "0")
                self.addCleanup(game.stop)
                wait_until(lambda: not game.running() or desktop.window_exists("Form1"), "the room or an end")
                if not game.running() and game.process.returncode == 97:
                    self.skipTest("this machine refuses the mounts that replace the bus launcher")
                game.wait_for(lambda s: s.pixel(*at(WALL)) == (192, 192, 192), "the room")
                leave_by_the_exit_caption(self, game)
                self.assertEqual([line for line in game.process.stdout.read().splitlines()
                                  if line.startswith("left behind")], [], "no process outlives the game")
                self.assertFalse(os.path.exists(launched), "no session bus launched")
                self.assertEqual(tree(home), before, "nothing written under HOME")

    def test_a_session_bus_is_still_used(self):
        for tool in ("dbus-daemon", "dbus-send"):
            if not shutil.which(tool):
                self.skipTest(f"{tool} is not installed")
        for named in (True, False):
            with self.subTest("named in DBUS_SESSION_BUS_ADDRESS" if named else "found at XDG_RUNTIME_DIR/bus"):
                runtime = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, runtime)
                address = f"unix:path={runtime}/bus"
                bus = subprocess.Popen(["dbus-daemon", "--session", f"--address={address}", "--nofork"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                self.addCleanup(bus.wait)
                self.addCleanup(bus.terminate)

                def clients():
                    done = subprocess.run(["dbus-send", f"--bus={address}", "--dest=org.freedesktop.DBus",
                                           "--print-reply", "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"],
                                          capture_output=True, text=True, timeout=10)
                    return done.stdout.count('":1.') if done.returncode == 0 else None
                alone = wait_until(lambda: clients(), "the session bus to answer")  # dbus-send alone: 1

                desktop = Desktop()
                self.addCleanup(desktop.close)
                desktop.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
                desktop.env["XDG_RUNTIME_DIR"] = runtime
                if named:
                    desktop.env["DBUS_SESSION_BUS_ADDRESS"] = address
                game = Game(desktop, BINARY)
                self.addCleanup(game.stop)
                game.wait_for(lambda s: s.pixel(*at(WALL)) == (192, 192, 192), "the room")
                wait_until(lambda: (clients() or 0) > alone, "the game on the session bus")
                leave_by_the_exit_caption(self, game)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_displays.py PATH/TO/odnushka [unittest options]")
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
