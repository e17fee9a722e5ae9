"""The player's main tour under one window manager, or none: the room over
the whole display, a walk to the toilet, the fridge and the computer, the
error box above the room, and the exit caption ending the game cleanly. Then
what a window manager lets a player do to the game's windows: minimize the
box, minimize the computer, close the box, and play on.

Run: python3 test_window_managers.py PATH/TO/odnushka SETUP
(SETUP: none, a name from window_managers.SETUPS or one from compositors.SETUPS)
"""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import HEIGHT, WIDTH, start_game, wait_until  # noqa: E402
from test_play import (BOX_INNER, BOX_OK, BOX_TITLE, DESKTOP, FRIDGE_INSIDE, ICON_MY_COMPUTER,  # noqa: E402
                       OK_BUTTON, SAUSAGE, START_BUTTON, START_MENU, TOILET_SHIRT, blue, count, dark, green,
                       walker_hair)
from compositors import SETUPS as COMPOSITORS  # noqa: E402
from window_managers import NAMES  # noqa: E402

BINARY = None
SETUP = None
COMPOSITOR = None  # started once a run, its tests each starting the game anew

ON_EXIT_CAPTION = (749, 572)
EXIT_CAPTION = (713, 560, 785, 585)  # its rectangle, x0 y0 x1 y1
BESIDE_THE_BOX = (450, 300)  # bare teal on the computer's desktop, the box open or not


def teal(c):
    """The computer's bare desktop, as a compositor may blend it: KWin draws a
    window it brought back from minimized a shade darker."""
    return all(abs(got - want) <= 2 for got, want in zip(c, (0, 127, 127)))


def setUpModule():
    global COMPOSITOR
    if SETUP in COMPOSITORS:
        COMPOSITOR = COMPOSITORS[SETUP]()
        unittest.addModuleCleanup(COMPOSITOR.close)


class Session:
    """A desktop with the window manager under test and the game on it."""

    def setUp(self):
        self.desktop, self.game = start_game(self, BINARY, SETUP, COMPOSITOR)
        self.game.wait_for(lambda s: green(s.pixel(660, 47)), "the room screen")
        self.game.wait_for_keys()

    def keys(self, name, times=1):
        self.game.key(*([name] * times))

    def walker_at(self, left, top, what):
        self.game.wait_for(lambda s: count(s, walker_hair(left, top), dark) > 10, what)

    def open_the_computer_from_the_start(self):
        self.keys("Left")
        self.keys("Return")
        self.game.wait_for(lambda s: teal(s.pixel(*DESKTOP)), "the computer's desktop over the room")

    def open_the_box(self):
        self.game.double_click(*ICON_MY_COMPUTER)
        self.game.wait_for(lambda s: self.desktop.window_exists(BOX_TITLE) and s.pixel(*BOX_OK) == (192, 192, 192),
                           "the error box in sight")
        return self.desktop.windows_named(BOX_TITLE)[0]

    def leave_the_computer(self):
        self.game.click(*START_BUTTON)
        self.game.wait_for(lambda s: s.pixel(*START_MENU) == (0, 0, 127), "the start menu")
        self.game.click(*START_MENU)
        self.game.wait_for(lambda s: not teal(s.pixel(*DESKTOP)), "the room again")

    def close_the_box_with_ok(self):
        self.game.click(*BOX_OK)
        wait_until(lambda: not self.desktop.window_exists(BOX_TITLE), "OK to close the box")

    def exit_by_the_caption(self):
        # The caption turns green once the room hears the pointer; a click
        # before then may reach a screen on its way out, or the manager.
        self.game.move(*ON_EXIT_CAPTION)
        self.game.wait_for(lambda s: s.count(*EXIT_CAPTION, (0, 255, 0)) >= 20,
                           "the exit caption to turn green under the pointer")
        self.game.click(*ON_EXIT_CAPTION)
        self.assertEqual(self.game.wait_exit(), 0)
        self.assertEqual(self.game.process.stderr.read(), "")


class MainTour(Session, unittest.TestCase):
    def test_room_toilet_fridge_computer_box_and_exit(self):
        room = self.desktop.windows_named("Form1")
        self.assertEqual(len(room), 1)
        x, y, width, height = self.desktop.geometry(room[0])
        self.assertEqual((x, y), (0, 0), "the room's corner at the display's")
        self.assertGreaterEqual((width, height), (WIDTH, HEIGHT), "the room covers the display")  # awesome: taller

        self.walker_at(3600, 3960, "the walker at the start")
        self.keys("Up", 12)
        self.keys("Left", 11)
        self.walker_at(1400, 1560, "the walker beside the toilet")
        self.keys("Return")
        self.game.wait_for(lambda s: count(s, TOILET_SHIRT, blue) > 200, "the man seated on the toilet")
        self.keys("Right")
        self.walker_at(1400, 1560, "the walker up from the toilet")

        self.keys("Right", 26)
        self.keys("Down", 6)
        self.keys("Return")
        shot = self.game.wait_for(lambda s: s.pixel(*FRIDGE_INSIDE) == (255, 255, 255), "the fridge over the room")
        sausage = shot.pixel(*SAUSAGE)
        # The fridge is the active window once the manager is done showing
        # it; a click before then may be the manager's.
        self.game.wait_for_keys("Form2")
        self.game.click(*SAUSAGE)
        self.game.wait_for(lambda s: s.pixel(*SAUSAGE) != sausage, "the sausage eaten")
        self.game.click(*OK_BUTTON)
        self.game.wait_for(lambda s: s.pixel(*FRIDGE_INSIDE) == (128, 128, 128), "the room after the fridge")
        self.game.wait_for_keys()

        self.keys("Down", 6)
        self.keys("Left", 16)
        self.keys("Return")
        self.game.wait_for(lambda s: teal(s.pixel(*DESKTOP)), "the computer's desktop over the room")
        box = self.open_the_box()
        self.assertEqual(self.desktop.geometry(box)[:2], BOX_INNER, "the box's inner area where the game puts it")
        self.assertEqual(self.desktop.window_property(box, "_NET_WM_NAME"), f'"{BOX_TITLE}"')
        self.assertIn(self.desktop.window_property(box, "WM_NAME").split()[0], ('"Ошибка"', "(COMPOUND_TEXT)"),
                      "a title managers without UTF-8 can read")
        actions = self.desktop.window_property(box, "_NET_WM_ALLOWED_ACTIONS")
        if actions is not None:  # what the manager's frame offers, where it says
            self.assertIn("_NET_WM_ACTION_CLOSE", actions)
            for action in ("_NET_WM_ACTION_MAXIMIZE", "_NET_WM_ACTION_RESIZE"):
                self.assertNotIn(action, actions)
            # Keep a minimize button on every window, whatever it asks
            # (KWin: whatever its Motif functions); the box minimized is harmless.
            if SETUP not in ("openbox", "kde"):
                self.assertNotIn("_NET_WM_ACTION_MINIMIZE", actions)
        self.leave_the_computer()
        if SETUP == "sway":
            # sway raises the floating window it gives the keys to: the room
            # takes them over the box, as a click on it would; the box is
            # closed as sway closes a window.
            self.game.wait_for_keys()
            self.desktop.close_window(box)
            wait_until(lambda: not self.desktop.window_exists(BOX_TITLE), "sway to close the box")
        else:
            self.game.wait_for(lambda s: s.pixel(*BOX_OK) == (192, 192, 192), "the box above the room")
            self.close_the_box_with_ok()
        self.game.wait_for_keys()
        self.keys("Up", 2)
        self.walker_at(3400, 3560, "the room taking the keys again")
        self.exit_by_the_caption()


class MinimizedThroughTheWindowManager(Session, unittest.TestCase):
    """A manager's minimize is the player's; the game gets its windows back."""

    def setUp(self):
        if SETUP == "none":
            self.skipTest("no window manager to minimize with")
        if SETUP in ("i3", "sway"):
            self.skipTest(f"{SETUP} minimizes nothing")
        super().setUp()

    def minimize(self, window):
        actions = self.desktop.window_property(window, "_NET_WM_ALLOWED_ACTIONS")
        if COMPOSITOR and actions is not None and "_NET_WM_ACTION_MINIMIZE" not in actions:
            name = self.desktop.run("xdotool", "getwindowname", window).strip()
            self.skipTest(f"{SETUP} offers no minimize on {name}")
        self.desktop.run("xdotool", "windowminimize", "--sync", window, check=True)

    def test_minimized_box_comes_back_with_the_next_message(self):
        self.open_the_computer_from_the_start()
        self.minimize(self.open_the_box())
        self.game.wait_for(lambda s: teal(s.pixel(*BESIDE_THE_BOX)), "the computer still in front")
        self.open_the_box()
        self.close_the_box_with_ok()
        self.leave_the_computer()
        self.exit_by_the_caption()

    def test_minimized_computer_shows_again_from_the_desk(self):
        self.open_the_computer_from_the_start()
        self.open_the_box()
        self.minimize(self.desktop.windows_named("Form3")[0])
        self.game.wait_for(lambda s: not teal(s.pixel(*BESIDE_THE_BOX)), "the room in sight")
        self.game.wait_for_keys()
        self.keys("Return")
        self.game.wait_for(lambda s: teal(s.pixel(*BESIDE_THE_BOX)), "the computer shown again")
        self.open_the_box()
        self.close_the_box_with_ok()
        self.leave_the_computer()
        self.exit_by_the_caption()


class ClosedThroughTheWindowManager(Session, unittest.TestCase):
    """The box's close button, as the manager's frame offers it."""

    def setUp(self):
        if SETUP in ("none", "twm"):
            self.skipTest("no window manager that closes a window on request")
        super().setUp()

    def test_the_box_closes_and_the_computer_plays_on(self):
        self.open_the_computer_from_the_start()
        box = self.open_the_box()
        self.desktop.close_window(box)
        wait_until(lambda: not self.desktop.window_exists(BOX_TITLE), "the close button to close the box")
        self.game.wait_for(lambda s: teal(s.pixel(*BESIDE_THE_BOX)), "the computer still in front")
        self.open_the_box()
        self.close_the_box_with_ok()
        self.leave_the_computer()
        self.exit_by_the_caption()


class TheBoxKeepsItsPromises(Session, unittest.TestCase):
    """The box stays where it was moved through every message, opens at its
    stored place once closed, and each message brings it in front of the
    screen the player clicked, holding the keys."""

    MOVED_BY = (-31, 140)  # clear of the icons, the start button and BESIDE_THE_BOX

    def move_the_box(self, box):
        """By its title bar as a player drags it. With no manager there is no
        title bar, twm grabs the server while it drags a frame, which holds
        up the pointer's moves, and a compositor's title bars are its own,
        out of reach of the X pointer: there the manager or another program
        moves it."""
        x, y = self.desktop.geometry(box)[:2]
        to = (x + self.MOVED_BY[0], y + self.MOVED_BY[1])
        if SETUP in ("none", "twm") or COMPOSITOR:
            self.desktop.move_window(box, *to)
        else:
            # A hand takes longer than a double click from the icon that
            # opened the box to its title bar; a press there within the
            # manager's double-click time shades the box (fluxbox).
            time.sleep(0.6)
            title = (x + 60, y - 8)
            self.game.drag(*title, title[0] + self.MOVED_BY[0], title[1] + self.MOVED_BY[1])
        wait_until(lambda: self.desktop.geometry(box)[:2] != (x, y), "the box moved")
        return self.desktop.geometry(box)[:2]

    def box_in_front_at(self, place):
        ok = (place[0] + BOX_OK[0] - BOX_INNER[0], place[1] + BOX_OK[1] - BOX_INNER[1])
        self.game.wait_for(lambda s: s.pixel(*ok) == (192, 192, 192), f"the box's OK button in sight at {place}")

    def test_moved_it_stays_closed_it_opens_at_its_place_and_each_message_brings_it_forward(self):
        self.open_the_computer_from_the_start()
        box = self.open_the_box()
        moved = self.move_the_box(box)
        self.game.click(*BESIDE_THE_BOX)  # the computer's bare desktop, behind the box
        self.game.wait_for_keys("Form3")
        self.game.double_click(*ICON_MY_COMPUTER)
        self.game.wait_for_keys(BOX_TITLE)
        self.assertEqual(self.desktop.windows_named(BOX_TITLE), [box], "the same box")
        self.assertEqual(self.desktop.geometry(box)[:2], moved, "a new message moved the box")
        self.box_in_front_at(moved)
        self.keys("Return")
        wait_until(lambda: not self.desktop.window_exists(BOX_TITLE), "OK to answer Enter")
        box = self.open_the_box()
        self.assertEqual(self.desktop.geometry(box)[:2], BOX_INNER, "the box opened anew at its place")
        self.close_the_box_with_ok()
        self.leave_the_computer()
        self.exit_by_the_caption()


class AnotherProgramsWindow(Session, unittest.TestCase):
    """The box is above the game's screens only, and a program the player
    opens keeps the focus, even just after the game moved it."""

    def setUp(self):
        if SETUP in ("none", "twm"):
            self.skipTest("no window manager that focuses a new window")
        if SETUP == "i3":
            self.skipTest("i3 keeps a new window behind its full screen, unfocused")
        super().setUp()

    def open_another_program(self):
        program = subprocess.Popen(["xmessage", "-geometry", "+100+100", "another program"], env=self.desktop.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(program.wait)
        self.addCleanup(program.terminate)
        return wait_until(lambda: (self.desktop.windows_named("xmessage") or [None])[0], "the other program's window")

    def stacking(self):
        listed = self.desktop.window_property("root", "_NET_CLIENT_LIST_STACKING") or ""
        return [hex(int(w, 16)) for w in listed.replace("window id #", "").replace(",", " ").split()]

    def test_a_window_opened_right_after_the_games_focus_change_keeps_the_focus(self):
        self.open_the_computer_from_the_start()
        self.open_the_box()
        self.leave_the_computer()  # the keys go back to the room
        other = self.open_another_program()
        wait_until(lambda: self.desktop.focus_owner() == other, "the other program's window to take the focus")
        time.sleep(1)  # longer than the game ever takes a focus back
        self.assertEqual(self.desktop.focus_owner(), other, "the game took the focus from another program")

    def test_the_box_is_not_above_another_programs_focused_window(self):
        self.open_the_computer_from_the_start()
        box = self.open_the_box()
        other = self.open_another_program()
        self.desktop.run("xdotool", "windowactivate", "--sync", other)
        wait_until(lambda: self.desktop.focus_owner() == other, "the other program's window focused")
        time.sleep(0.5)
        order = self.stacking()
        self.assertGreater(order.index(other), order.index(box), "the box floats above another program's window")


if __name__ == "__main__":
    setups = NAMES + list(COMPOSITORS)
    if len(sys.argv) < 3 or sys.argv[2] not in setups:
        sys.exit(f"usage: test_window_managers.py PATH/TO/odnushka {{{','.join(setups)}}} [unittest options]")
    BINARY = os.path.abspath(sys.argv.pop(1))
    SETUP = sys.argv.pop(1)
    unittest.main(verbosity=2)
