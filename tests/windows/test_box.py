"""The error box of the exe under Wine, as a player handles it: dragged by
its title bar it stays through the next message; closed, it opens at its
place again; after a click on the computer's desktop behind it, the next
message brings it in front holding the keys. In each way Wine shows
windows: each its own on the X display, or all inside Wine's own desktop
with its taskbar, as a Windows desktop.

Run inside tests/windows/wine-env.sh:
    python3 test_box.py odnushka.exe MODE
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True  # the imports below leave no caches in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import test_play as play  # noqa: E402
from desktop import wait_until  # noqa: E402
from test_tour import WineDesktop, WineGame, press  # noqa: E402

EXE = None
MODE = None
# How the exe is started in each mode. Wine's desktop is as large as the
# display, so the game's places on it are the same.
LAUNCHERS = {
    "unmanaged": (),
    "virtual-desktop": ("explorer", "/desktop=odnushka,1024x768"),
}
BOX_TITLE = "Ошибка"
BESIDE_THE_BOX = (450, 300)  # bare teal on the computer's desktop
MOVED_BY = (-31, 140)  # clear of the icons, the start button and BESIDE_THE_BOX
TITLE_BAR = (131 + 60, 150 - 11)  # on Wine's own title bar above the inner area at 131, 150


class TheBoxKeepsItsPromises(unittest.TestCase):
    def setUp(self):
        self.desktop = WineDesktop()
        self.game = WineGame(self.desktop, EXE, LAUNCHERS[MODE])
        self.addCleanup(self.game.stop)
        self.game.wait_for(lambda s: play.count(s, play.walker_hair(3600, 3960), play.dark) > 20,
                           "the room with the walker at the start", timeout=30)
        # As in the tour: the room gets the X focus as at a player's click.
        room = wait_until(lambda: self.desktop.windows_named("Form1"), "the room's window to have its name")[0]
        self.desktop.run("xdotool", "windowfocus", "--sync", room, check=True)
        self.game.wait_for_keys("Form1")

    def box_in_front(self, moved=(0, 0)):
        ok = (play.BOX_OK[0] + moved[0], play.BOX_OK[1] + moved[1])
        return self.game.wait_for(lambda s: s.pixel(*ok) == (192, 192, 192), f"the box in front, OK at {ok}")

    def open_the_box(self):
        self.game.double_click(*play.ICON_MY_COMPUTER)
        wait_until(lambda: self.desktop.window_exists(BOX_TITLE), "the box's window")
        return self.desktop.windows_named(BOX_TITLE)[0]

    def test_moved_it_stays_closed_it_opens_at_its_place_and_each_message_brings_it_forward(self):
        press(self.game, "Left", "Return")
        self.game.wait_for(lambda s: s.pixel(*play.DESKTOP) == (0, 127, 127), "the computer's desktop")
        box = self.open_the_box()
        self.box_in_front()
        opened_at = self.desktop.geometry(box)[:2]
        self.game.drag(*TITLE_BAR, TITLE_BAR[0] + MOVED_BY[0], TITLE_BAR[1] + MOVED_BY[1])
        moved_to = (opened_at[0] + MOVED_BY[0], opened_at[1] + MOVED_BY[1])
        wait_until(lambda: self.desktop.geometry(box)[:2] == moved_to, "the box dragged")
        self.box_in_front(MOVED_BY)

        self.game.click(*BESIDE_THE_BOX)  # Windows raises the computer over the box, which has no owner
        self.game.wait_for(lambda s: s.pixel(*BESIDE_THE_BOX) == (0, 127, 127), "the click on the computer")
        self.game.double_click(*play.ICON_MY_COMPUTER)
        self.box_in_front(MOVED_BY)
        self.assertEqual(self.desktop.geometry(box)[:2], moved_to, "a new message moved the box")
        press(self.game, "Return")
        wait_until(lambda: not self.desktop.window_exists(BOX_TITLE), "OK to answer Enter")

        box = self.open_the_box()
        self.box_in_front()
        self.assertEqual(self.desktop.geometry(box)[:2], opened_at, "the box opened anew at its place")


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[2] not in LAUNCHERS:
        sys.exit(f"usage: test_box.py odnushka.exe {{{','.join(LAUNCHERS)}}} [unittest options]")
    EXE = os.path.abspath(sys.argv.pop(1))
    MODE = sys.argv.pop(1)
    unittest.main(verbosity=2)
