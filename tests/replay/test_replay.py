"""Records a player's session with the real game on an X server under a window
manager (keys, clicks, a dragged error box, focus changes), then replays the
recorded events without a display: the widget state must come out the same.

Run: python3 test_replay.py PATH/TO/recording_game PATH/TO/replay_session
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from desktop import Desktop, Game  # noqa: E402
from test_play import BOX_OK, DESKTOP, FRIDGE_INSIDE, ICON_MY_COMPUTER, OK_BUTTON, SAUSAGE, START_BUTTON, \
    START_MENU, green, px  # noqa: E402

RECORDER = REPLAYER = None
# toolkit::Event::Kind, in order.
KINDS = ("timers", "key_down", "key_up", "pointer_move", "pointer_down", "pointer_up", "close_request",
         "focus_gained", "focus_lost", "moved")
EXIT_CAPTION = px(10690 + 547, 8400 + 187)


class RecordAndReplay(unittest.TestCase):
    def test_a_played_session_replays_to_the_same_state(self):
        folder = tempfile.mkdtemp(prefix="odnushka-replay-")
        events, state = os.path.join(folder, "events"), os.path.join(folder, "state")
        desktop = Desktop("openbox")
        self.addCleanup(desktop.close)
        game = Game(desktop, RECORDER, events, state)
        self.addCleanup(game.stop)
        game.wait_for(lambda s: green(s.pixel(660, 47)), "the room screen")
        game.wait_for_keys()

        game.key(*["Right"] * 15, *["Up"] * 6, "Return")
        game.wait_for(lambda s: s.pixel(*FRIDGE_INSIDE) == (255, 255, 255), "the fridge")
        game.click(*SAUSAGE)
        game.click(*OK_BUTTON)
        game.wait_for(lambda s: s.pixel(*FRIDGE_INSIDE) == (128, 128, 128), "the room again")
        game.wait_for_keys()
        game.key(*["Down"] * 3, *["Left"] * 17, *["Down"] * 3, "Return")
        game.wait_for(lambda s: s.pixel(*DESKTOP) == (0, 127, 127), "the desktop")
        game.double_click(*ICON_MY_COMPUTER)
        game.wait_for(lambda s: desktop.window_exists("Ошибка"), "the error box")
        # The box dragged by its title bar, a little right and down.
        box_x, box_y = px(1965, 2250)
        desktop.run("xdotool", "mousemove", str(box_x + 60), str(box_y - 10), "mousedown", "1", check=True)
        for step in range(1, 5):  # a window manager drags by the pointer's motion, a step at a time
            time.sleep(0.05)
            desktop.run("xdotool", "mousemove", str(box_x + 60 + 10 * step), str(box_y - 10 + 10 * step), check=True)
        desktop.run("xdotool", "mouseup", "1", check=True)
        moved_ok = (BOX_OK[0] + 40, BOX_OK[1] + 40)
        game.wait_for(lambda s: s.pixel(*moved_ok) == (192, 192, 192), "the box at its new place")
        game.click(*START_BUTTON)
        game.wait_for(lambda s: s.pixel(*START_MENU) == (0, 0, 127), "the start menu")
        game.click(*START_MENU)
        game.wait_for(lambda s: s.pixel(*DESKTOP) != (0, 127, 127), "the room under the box")
        game.wait_for_keys()
        game.key("Up", "Up")
        game.click(*moved_ok)
        game.wait_for(lambda s: not desktop.window_exists("Ошибка"), "the box closed")
        game.click(*EXIT_CAPTION)
        self.assertEqual(game.wait_exit(), 0)

        with open(events) as f:
            recorded = f.read().splitlines()
        kinds = {KINDS[int(line.split()[0])] for line in recorded}  # each line starts with its kind's number
        for kind in ("timers", "key_down", "pointer_down", "pointer_up", "moved"):
            self.assertIn(kind, kinds, f"the session has {kind} events")
        with open(state) as f:
            played = f.read()
        self.assertTrue(played.endswith("ended\n"), played[-200:])
        replayed = subprocess.run([REPLAYER, events], capture_output=True, text=True, timeout=60, check=True).stdout
        self.assertEqual(replayed, played)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: test_replay.py PATH/TO/recording_game PATH/TO/replay_session [unittest options]")
    REPLAYER = os.path.abspath(sys.argv.pop(2))
    RECORDER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
