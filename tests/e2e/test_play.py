"""A player's visits on a real X server: to the toilet, the fridge and the
computer, with real key presses and clicks, judged from screenshots.

Run: python3 test_play.py PATH/TO/odnushka
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import start_game, twips_to_px  # noqa: E402

BINARY = None


def px(x_twips, y_twips):
    return twips_to_px(x_twips), twips_to_px(y_twips)


def dark(c):
    return max(c) < 60


def blue(c):
    r, g, b = c
    return b > 120 and b > r + 50 and b > g + 30


def green(c):
    r, g, b = c
    return g > 150 and r < 80 and b < 80


def count(shot, box, test):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(shot.pixel(x, y)))


def walker_hair(left, top):
    """Where the back-facing walker's hair is, for the walker at left, top."""
    x, y = px(left, top)
    return (x + 24, y + 10, x + 34, y + 22)


TOILET_SHIRT = (px(830, 1870)[0] + 22, px(830, 1870)[1] + 35, px(830, 1870)[0] + 44, px(830, 1870)[1] + 70)
HUNGER_END = (721, px(0, 660)[1] + 3)  # green only while hunger is above about 982
FRIDGE_INSIDE = px(360 + 300 * 15, 360 + 300 * 15)  # white inside the fridge, floor in the room
SAUSAGE = px(5500, 6500)  # on Image29's red casing, clear of every other piece
OK_BUTTON = px(9720 + 487, 4200 + 247)
DESKTOP = px(360 + 300 * 15, 360 + 200 * 15)  # bare teal
ICON_MY_COMPUTER = px(600 + 427, 360 + 307)
START_BUTTON = px(360 + 427, 6720 + 187)
START_MENU = px(330 + 16 * 15, 5560 + 30 * 15)  # on its navy band
BOX_OK = px(1965 + 1680 + 487, 2250 + 1320 + 217)
BOX_TITLE = "Ошибка"
BOX_INNER = px(1965, 2250)  # where the box's inner area opens, BOX_OK counted from it


class Visits:
    window_manager = None

    def setUp(self):
        self.desktop, self.game = start_game(self, BINARY, self.window_manager)
        self.game.wait_for(lambda s: green(s.pixel(660, 47)), "the room screen")
        self.game.wait_for_keys()

    def keys(self, name, times=1):
        self.game.key(*([name] * times))

    def test_walk_to_the_toilet_sit_and_stand_up(self):
        self.game.wait_for(lambda s: count(s, walker_hair(3600, 3960), dark) > 20, "the walker at the start")
        self.keys("Up", 12)
        self.keys("Left", 11)
        self.game.wait_for(lambda s: count(s, walker_hair(1400, 1560), dark) > 10, "the walker beside the toilet")
        self.keys("Return")
        self.game.wait_for(lambda s: count(s, TOILET_SHIRT, blue) > 200 and count(s, walker_hair(1400, 1560), dark) == 0,
                           "the man seated on the toilet and the walker gone")
        self.keys("Right")
        self.game.wait_for(lambda s: count(s, TOILET_SHIRT, blue) < 50 and count(s, walker_hair(1400, 1560), dark) > 10,
                           "the walker back beside the toilet")

    def test_fridge_visit_eat_leave_and_walk_on(self):
        self.game.wait_for(lambda s: not green(s.pixel(*HUNGER_END)), "hunger to drop a little", timeout=15)
        self.keys("Right", 15)
        self.keys("Up", 6)
        self.keys("Return")
        shot = self.game.wait_for(lambda s: s.pixel(*FRIDGE_INSIDE) == (255, 255, 255), "the fridge screen over the room")
        self.assertFalse(green(shot.pixel(*HUNGER_END)), "the fridge shows the room's hunger")
        sausage = shot.pixel(*SAUSAGE)
        self.assertTrue(sausage[0] > 150 and sausage[1] < 60, f"a sausage's red casing, got {sausage}")
        self.game.click(*SAUSAGE)
        self.game.wait_for(lambda s: s.pixel(*SAUSAGE) != sausage and green(s.pixel(*HUNGER_END)),
                           "the sausage eaten and the hunger bar full")
        self.game.click(*OK_BUTTON)
        self.game.wait_for(lambda s: s.pixel(*FRIDGE_INSIDE) == (128, 128, 128) and green(s.pixel(*HUNGER_END)),
                           "the room again, with the fridge's hunger")
        self.game.wait_for_keys()
        self.keys("Down", 3)  # from 6600, 2760 to 6600, 3360
        self.keys("Left", 2)
        self.game.wait_for(lambda s: count(s, walker_hair(6200, 3360), dark) > 10, "the walker moving again")

    def leave_the_computer_with_a_box_open(self):
        self.keys("Left")
        self.keys("Return")
        self.game.wait_for(lambda s: s.pixel(*DESKTOP) == (0, 127, 127), "the desktop over the room")
        self.game.double_click(*ICON_MY_COMPUTER)
        self.game.wait_for(lambda s: self.desktop.window_exists("Ошибка"), "a window titled Ошибка")
        self.game.click(*START_BUTTON)
        self.game.wait_for(lambda s: s.pixel(*START_MENU) == (0, 0, 127), "the start menu")
        self.game.click(*START_MENU)
        self.game.wait_for(lambda s: s.pixel(*DESKTOP) != (0, 127, 127), "the room again")

    def close_the_box_with_ok(self, what):
        self.game.click(*BOX_OK)
        deadline = time.time() + 10
        while self.desktop.window_exists("Ошибка") and time.time() < deadline:
            time.sleep(0.1)
        self.assertFalse(self.desktop.window_exists("Ошибка"), what)

    def test_computer_visit_message_box_and_back(self):
        self.leave_the_computer_with_a_box_open()
        self.assertTrue(self.desktop.window_exists("Ошибка"), "the box stays open")
        self.game.wait_for(lambda s: s.pixel(*BOX_OK) == (192, 192, 192), "the box's OK button in sight")
        self.close_the_box_with_ok("OK closes the box")
        self.game.wait_for_keys()
        self.keys("Up", 2)
        self.game.wait_for(lambda s: count(s, walker_hair(3400, 3560), dark) > 10, "the room takes the keys again")


    def test_ok_pressed_and_taken_off_the_box_does_not_close_it(self):
        self.leave_the_computer_with_a_box_open()  # the room takes the keys, the box stays above it
        self.game.wait_for(lambda s: s.pixel(*BOX_OK) == (192, 192, 192), "the box over the room")
        x, y = BOX_OK

        def button(shot):
            return [shot.row(row)[x - 30:x + 30] for row in range(y - 10, y + 10)]
        self.game.click(x, y - 45)  # on the box's text: the box takes the keys, OK shows it has them
        time.sleep(0.5)
        raised = button(self.game.screenshot())
        self.game.drag(x, y, 600, 450)  # a player changing their mind
        self.game.move(x, y)
        time.sleep(0.3)
        self.game.wait_for(lambda s: button(s) == raised, "OK raised again under the pointer, the press over")
        self.assertTrue(self.desktop.window_exists("Ошибка"), "a press released off OK closes nothing")
        self.close_the_box_with_ok("OK still closes the box")


class OnABareServer(Visits, unittest.TestCase):
    window_manager = None


class UnderAWindowManager(Visits, unittest.TestCase):
    window_manager = "openbox"


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_play.py PATH/TO/odnushka [unittest options]")
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
