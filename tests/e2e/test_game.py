"""The real game on a real X server: what a player sees and does at start-up,
on a bare server and under a window manager.

Run: python3 test_game.py PATH/TO/odnushka
"""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Game, start_game, twips_to_px  # noqa: E402

BINARY = None

BLACK = (0, 0, 0)
YELLOW = (255, 255, 0)
GREEN = (0, 255, 0)

# Places on the room screen, in pixels at scale 1.
HUNGER_BAR = (twips_to_px(9840) + 5, twips_to_px(660) + 3)
CAPTION = (713, 560, 785, 585)  # the exit caption's rectangle, x0 y0 x1 y1
ON_CAPTION = (749, 572)
BARE_SCREEN = (300, 650)  # black, below the room picture


def bar_green(shot):
    r, g, b = shot.pixel(*HUNGER_BAR)
    return g > 150 and r < 80 and b < 80


def caption_is(colour, other):
    def check(shot):
        return shot.count(*CAPTION, colour) >= 20 and shot.count(*CAPTION, other) == 0
    return check


class StartAndExit:
    """The same player's session, with and without a window manager."""

    window_manager = None

    def setUp(self):
        self.desktop, self.game = start_game(self, BINARY, self.window_manager)
        self.shot = self.game.wait_for(bar_green, "the room screen with a green hunger bar")

    def test_room_screen_covers_the_display_and_takes_the_keys(self):
        shot = self.shot
        self.assertTrue(caption_is(YELLOW, GREEN)(shot), "the exit caption starts yellow")
        for corner in ((0, 0), (shot.width - 1, 0), (0, shot.height - 1), (shot.width - 1, shot.height - 1)):
            self.assertEqual(shot.pixel(*corner), BLACK, f"the room's black background at {corner}")
        self.game.wait_for_keys("Form1")

    def test_exit_caption_follows_the_pointer_and_ends_the_game(self):
        self.game.move(*ON_CAPTION)
        self.game.wait_for(caption_is(GREEN, YELLOW), "the exit caption to turn green under the pointer")
        self.game.move(*BARE_SCREEN)
        self.game.wait_for(caption_is(YELLOW, GREEN), "the exit caption to turn yellow over bare screen")
        self.game.move(*ON_CAPTION)
        self.game.wait_for(caption_is(GREEN, YELLOW), "the exit caption to turn green again")
        self.game.click(*ON_CAPTION)
        self.assertEqual(self.game.wait_exit(), 0)
        self.assertEqual(self.game.process.stderr.read(), "")

    def test_a_click_in_the_oval_beside_the_caption_does_nothing(self):
        self.game.click(twips_to_px(10560) + 6, twips_to_px(8280 + 615 // 2))
        self.game.wait_for(caption_is(YELLOW, GREEN), "the caption to stay yellow")
        self.assertTrue(self.game.running())

    def test_sigterm_ends_the_game_cleanly(self):
        self.game.signal()
        self.assertEqual(self.game.wait_exit(), 0)

    def test_the_room_is_whole_again_once_another_window_over_it_closes(self):
        # The server keeps no copy of what a window covers: the game draws it
        # anew when it is uncovered, or the player sees a black hole there.
        covered = (100, 100, 260, 160)
        x0, y0, x1, y1 = covered
        before = [self.shot.row(y)[x0:x1] for y in range(y0, y1)]
        other = subprocess.Popen(["xmessage", "-geometry", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}", "another program"],
                                 env=self.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(other.wait)
        self.addCleanup(other.terminate)
        self.game.wait_for(lambda s: s.row(y0 + 20)[x0 + 20:x1 - 20] != before[20][20:-20], "the other window over the room")
        other.terminate()
        self.game.wait_for(lambda s: [s.row(y)[x0:x1] for y in range(y0, y1)] == before, "the room whole again")

    def test_the_bars_keep_shrinking(self):
        # A full bar ends at 9840 + 1000 twips; one decay tick later red shows there.
        end = (twips_to_px(9840 + 1000) - 2, HUNGER_BAR[1])
        self.game.wait_for(lambda s: s.pixel(*end)[0] > 150 and s.pixel(*end)[1] < 80,
                           "red at the hunger bar's end after a few seconds", timeout=15)


class BareServer(StartAndExit, unittest.TestCase):
    window_manager = None


class UnderWindowManager(StartAndExit, unittest.TestCase):
    window_manager = "openbox"

    def test_window_manager_close_ends_the_game(self):
        # The player closes the window they see and type into: the room, once
        # it has the keys, through the manager's close (what its close button
        # and Alt+F4 ask for). Alt+F4 typed by a test came to the game as plain
        # keys now and then, under load: openbox had not bound its keys yet,
        # and nothing it publishes tells when it has.
        self.game.wait_for_keys("Form1")
        self.desktop.close_window(self.desktop.windows_named("Form1")[0])
        self.assertEqual(self.game.wait_exit(), 0)


class HighDpiDisplay(unittest.TestCase):
    """At 192 dots per inch twips are twice as many pixels: the whole layout doubles."""

    def test_layout_and_pointer_at_scale_2(self):
        desktop = Desktop(width=1600, height=1200, dpi=192)
        self.addCleanup(desktop.close)
        game = Game(desktop, BINARY)
        self.addCleanup(game.stop)
        bar = (twips_to_px(9840, 2) + 10, twips_to_px(660, 2) + 6)
        game.wait_for(lambda s: s.pixel(*bar)[1] > 150 and s.pixel(*bar)[0] < 80, "the hunger bar at twice the size")
        caption = tuple(twips_to_px(t, 2) for t in (10690, 8400, 10690 + 1095, 8400 + 375))
        on_caption = ((caption[0] + caption[2]) // 2, (caption[1] + caption[3]) // 2)

        def caption_turns(colour, other):
            return lambda s: s.count(*caption, colour) >= 80 and s.count(*caption, other) == 0

        game.wait_for(caption_turns(YELLOW, GREEN), "the exit caption yellow at scale 2")
        game.move(caption[0] + 1, on_caption[1])
        game.wait_for(caption_turns(GREEN, YELLOW), "the exit caption green under the pointer at scale 2")
        game.click(*on_caption)
        self.assertEqual(game.wait_exit(), 0)


class NoDisplay(unittest.TestCase):
    def test_refuses_to_run_unseen(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        done = subprocess.run([BINARY], env=env, capture_output=True, text=True, timeout=20)
        self.assertEqual(done.returncode, 1)
        lines = done.stderr.splitlines()
        self.assertEqual(len(lines), 1, f"one line on stderr, got: {done.stderr!r}")
        self.assertIn("display", lines[0])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_game.py PATH/TO/odnushka [unittest options]")
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
