"""The window managers the game is played under, each as a player would run
it: its own HOME, the least configuration it needs to start without asking
questions, and a way to tell when it has taken over the display.
"""

import os
import shutil
import subprocess
import tempfile

CONFIGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wm")

# name: (command, {file in HOME: config file in wm/}, how to tell it is ready)
# "ewmh" waits for the manager's check window and for the focus to leave the
# root; twm speaks no EWMH, but sets its colour priorities on the root once
# it has taken the display.
SETUPS = {
    "openbox": (["openbox"], {}, "ewmh"),
    "fluxbox": (["fluxbox", "-rc", "{home}/.fluxbox/init"], {".fluxbox/init": "fluxbox.init"}, "ewmh"),
    "icewm": (["icewm"], {}, "ewmh"),
    "xfwm4": (["dbus-run-session", "--", "xfwm4", "--compositor=off"], {}, "ewmh"),
    "metacity": (["metacity"], {}, "ewmh"),
    "i3": (["i3", "-c", "{home}/.config/i3/config"], {".config/i3/config": "i3.config"}, "ewmh"),
    "awesome": (["awesome"], {}, "ewmh"),
    "twm": (["twm"], {".twmrc": "twmrc"}, "colour priorities"),
}

NAMES = ["none"] + list(SETUPS)


class WindowManager:
    """A running window manager on a desktop."""

    def __init__(self, name, desktop):
        command, files, self.ready_sign = SETUPS[name]
        for tool in {command[0], name}:
            if not shutil.which(tool):
                    raise FileNotFoundError(f"{tool} is not installed (scripts/install-deps installs it)")
        self.name = name
        self.home = tempfile.mkdtemp(prefix=f"odnushka-{name}-")
        for target, source in files.items():
            path = os.path.join(self.home, target)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(os.path.join(CONFIGS, source)) as f:
                text = f.read().replace("@WM_DIR@", CONFIGS)
            with open(path, "w") as f:
                f.write(text)
        env = dict(desktop.env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"), XDG_DATA_HOME=os.path.join(self.home, ".local"))
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.log = os.path.join(self.home, "log")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen([part.format(home=self.home) for part in command], env=env,
                                            stdout=log, stderr=log, start_new_session=True)

    def ready(self, desktop):
        if self.process.poll() is not None:
            with open(self.log) as log:
                raise FileNotFoundError(f"{self.name} ended at start (status {self.process.returncode}): "
                                        f"{log.read()[-2000:].strip()}")
        if self.ready_sign == "colour priorities":
            return desktop.window_property("root", "_MIT_PRIORITY_COLORS") is not None
        check = desktop.window_property("root", "_NET_SUPPORTING_WM_CHECK")
        if not check or desktop.window_property(check, "_NET_SUPPORTING_WM_CHECK") != check:
            return False
        return desktop.focus_owner() not in ("root", "none")

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, 15)  # the session bus goes with xfwm4
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)
