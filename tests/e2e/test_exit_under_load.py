"""The exit caption ends the game with status 0 every time, also with every
core busy, when X errors about the windows just destroyed arrive late.

Run: python3 test_exit_under_load.py PATH/TO/odnushka SETUP
"""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Game  # noqa: E402
from test_play import green  # noqa: E402
from window_managers import NAMES  # noqa: E402

BINARY = None
SETUP = None
EXITS = 100
ON_EXIT_CAPTION = (749, 572)


class ExitWithEveryCoreBusy(unittest.TestCase):
    def setUp(self):
        if not shutil.which("stress-ng"):
            self.fail("stress-ng is not installed (scripts/install-deps installs it)")
        self.desktop = Desktop(SETUP)
        self.addCleanup(self.desktop.close)
        # One worker a core this process may run on: os.cpu_count() counts the
        # machine's, and on a run pinned to two of them that piled a worker a
        # core of the whole machine onto those two.
        cores = len(os.sched_getaffinity(0))
        load = subprocess.Popen(["stress-ng", "--cpu", str(cores), "--quiet"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(load.wait)
        self.addCleanup(load.terminate)

    def test_exit_caption_ends_with_status_0_every_time(self):
        endings = []
        for _ in range(EXITS):
            game = Game(self.desktop, BINARY)
            try:
                game.wait_for(lambda s: green(s.pixel(660, 47)), "the room screen")
                game.click(*ON_EXIT_CAPTION)
                status = game.wait_exit(timeout=10)
                endings.append((status, game.process.stderr.read().strip()))
            finally:
                game.stop()
        failed = [e for e in endings if e != (0, "")]
        self.assertEqual(failed, [], f"{len(failed)} of {EXITS} exits went wrong")


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[2] not in NAMES:
        sys.exit("usage: test_exit_under_load.py PATH/TO/odnushka SETUP [unittest options]")
    BINARY = os.path.abspath(sys.argv.pop(1))
    SETUP = sys.argv.pop(1)
    unittest.main(verbosity=2)
