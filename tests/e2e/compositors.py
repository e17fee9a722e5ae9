"""The Wayland desktops a player meets the game on through XWayland: GNOME
(gnome-shell), KDE Plasma (KWin) and sway, each headless on an output the size
of the test display, with a runtime folder, a session bus and a socket of its
own, all gone when it closes or fails to start.

The X tools reach the game through the compositor's XWayland; the screen as
the player sees it comes from the compositor, since XWayland's root has no
contents.
"""

import glob
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import tempfile
import unittest

from desktop import HEIGHT, WIDTH, Desktop, DesktopError, Screenshot, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
# The screenshot services speak D-Bus with file descriptors: Debian's own
# python3 with python3-gi, whatever interpreter runs the tests.
SYSTEM_PYTHON = "/usr/bin/python3"
START_TIMEOUT = 60  # a compositor with its XWayland, on a busy machine of two cores
SOCKET = "odnushka"
X11_SOCKETS = "/tmp/.X11-unix"


def loader_of(program):
    """The dynamic loader an executable names: a program with file
    capabilities runs through it where a sandbox refuses them."""
    with open(program, "rb") as f:
        found = re.search(rb"/[\w/.-]*/ld-linux[\w.-]*\.so\.\d", f.read(4096))
    if not found:
        raise DesktopError(f"no dynamic loader named in {program}")
    return found.group().decode()


class Compositor(Desktop):
    """One compositor and its XWayland, shared by the tests of a run."""

    # Who runs it: a compositor that refuses root runs as nobody.
    user = None
    tools = ()
    # What it says where it cannot run at all, and why that is.
    cannot_run = {}
    # Whether its XWayland takes only clients with its authority file.
    authority_needed = False

    def __init__(self):
        for tool in ("Xwayland", "dbus-daemon", "xdotool", "xprop", *self.tools):
            if not shutil.which(tool):
                raise DesktopError(f"{tool} is not installed (scripts/install-deps installs it)")
        self._groups = []
        self._wm = None
        self.runtime = tempfile.mkdtemp(prefix=f"odnushka-{self.name}-")
        try:
            self._start()
        except BaseException as e:
            said = self._log_tail()
            self.close()
            if isinstance(e, (DesktopError, subprocess.SubprocessError)):
                raise DesktopError(f"{e}; {self.name} said: {said}") from None
            raise

    def _said(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read()
        except (OSError, AttributeError):
            return ""

    def _log_tail(self):
        return self._said()[-3000:].strip() or "nothing"

    def _start(self):
        # Where XWayland puts its socket: a booted system makes it, a fresh
        # root (the Debian 13 check) has none, and KWin and mutter give up.
        if not os.path.isdir(X11_SOCKETS):
            os.makedirs(X11_SOCKETS)
            os.chmod(X11_SOCKETS, 0o1777)
        home = os.path.join(self.runtime, "home")
        os.makedirs(home)
        if self.user:
            account = pwd.getpwnam(self.user)
            for path in (self.runtime, home):
                os.chown(path, account.pw_uid, account.pw_gid)
        self.log = os.path.join(self.runtime, "log")
        outside = ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS",
                   "DBUS_SYSTEM_BUS_ADDRESS")
        self.base_env = {k: v for k, v in os.environ.items() if k not in outside}
        self.base_env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_DATA_HOME": os.path.join(home, ".local"),
        })
        self.base_env["DBUS_SESSION_BUS_ADDRESS"] = self._bus("bus")
        self._compositor = self._spawn(self.command(), dict(self.base_env, **self.compositor_env()))
        self.display, auth = wait_until(self._xwayland, f"{self.name} to start its XWayland", START_TIMEOUT)
        self.env = dict(self.base_env, DISPLAY=self.display, WAYLAND_DISPLAY=self._socket())
        if auth:
            self.env["XAUTHORITY"] = auth
        self.let_root_in()
        wait_until(self._managing, f"{self.name} to manage XWayland's display", START_TIMEOUT)
        self.settle()

    def _spawn(self, command, env):
        with open(self.log, "a") as log:
            process = subprocess.Popen(command, env=env, stdout=log, stderr=log, start_new_session=True,
                                       user=self.user, group=self.user and pwd.getpwnam(self.user).pw_gid)
        self._groups.append(process)
        return process

    def _bus(self, name):
        """A private bus, its socket in the runtime folder: its address."""
        path = os.path.join(self.runtime, name)
        self._spawn(["dbus-daemon", "--session", "--nofork", f"--address=unix:path={path}"], self.base_env)
        wait_until(lambda: os.path.exists(path), f"the {name} of {self.name}", START_TIMEOUT)
        return f"unix:path={path}"

    def _socket(self):
        sockets = [f for f in os.listdir(self.runtime) if f.startswith("wayland-") or f == SOCKET]
        return next((f for f in sockets if not f.endswith(".lock")), None)

    def _able_to_run(self):
        said = self._said()
        for sign, why in self.cannot_run.items():
            if sign in said:
                raise unittest.SkipTest(f"{self.name} cannot run here: {why}")

    def _xwayland(self):
        """XWayland's display, by the lock file the compositor or its
        XWayland took for it (KWin starts XWayland at the first client),
        and the authority file on XWayland's command line where one is."""
        self._able_to_run()
        if self._compositor.poll() is not None:
            raise DesktopError(f"{self.name} ended at start (status {self._compositor.returncode})")
        display = None
        for lock in glob.glob("/tmp/.X*-lock"):
            try:
                with open(lock) as f:
                    ours = os.getpgid(int(f.read().strip(" \n\0"))) == self._compositor.pid  # wlroots ends it with NUL
            except (OSError, ValueError):
                continue
            number = lock[len("/tmp/.X"):-len("-lock")]
            if ours and os.path.exists(f"{X11_SOCKETS}/X{number}"):
                display = f":{number}"
        auth = None
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    words = f.read().decode(errors="replace").split("\0")
                if os.path.basename(words[0]) == "Xwayland" and os.getpgid(int(pid)) == self._compositor.pid:
                    auth = words[words.index("-auth") + 1] if "-auth" in words else None
            except (OSError, ValueError):
                continue
        if display and (auth or not self.authority_needed):
            return display, auth
        return None

    def let_root_in(self):
        pass

    def _managing(self):
        """The manager's check window, as the X managers' readiness goes."""
        self._able_to_run()
        try:  # an XWayland still starting holds its clients: ask again, and look at what it said meanwhile
            subprocess.run(["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                           capture_output=True, timeout=2)
        except subprocess.TimeoutExpired:
            return False
        check = self.window_property("root", "_NET_SUPPORTING_WM_CHECK")
        return check and self.window_property(check, "_NET_SUPPORTING_WM_CHECK") == check

    def settle(self):
        """Whatever the desktop shows at start over the programs, put away."""

    def compositor_env(self):
        return {}

    def screenshot(self):
        done = subprocess.run(self.shot_command(), env=self.env, capture_output=True, timeout=20)
        if done.returncode != 0:
            raise DesktopError(f"no screenshot from {self.name}: {done.stderr.decode(errors='replace').strip()}")
        return Screenshot.from_ppm(done.stdout)

    def close(self):
        for process in reversed(self._groups):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
                except ProcessLookupError:
                    pass
            try:  # what it started and left behind in its group (XWayland)
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self._groups = []
        shutil.rmtree(self.runtime, ignore_errors=True)


class Gnome(Compositor):
    name = "gnome"
    tools = ("gnome-shell", "gsettings", "gdbus", "convert", SYSTEM_PYTHON)
    authority_needed = True
    cannot_run = {
        # gnome-shell 48 (Debian 13) starts XWayland's X11 services as
        # systemd user units; a root with no user manager (the Debian 13
        # check's chroot) never gets its X11 display.
        "Error fetching own systemd unit": "its X11 services need systemd's user manager, which this system has not "
                                           "running, and its XWayland takes no X clients without them",
    }

    def compositor_env(self):
        # gnome-shell wants a system bus; a second private one is enough.
        # As root it shows a banner over the screen unless told not to.
        env = dict(self.base_env, DBUS_SYSTEM_BUS_ADDRESS=self._bus("system_bus"))
        subprocess.run(["gsettings", "set", "org.gnome.desktop.notifications", "show-banners", "false"], env=env,
                       check=True, capture_output=True, timeout=20)
        return env

    def command(self):
        return ["gnome-shell", "--headless", "--wayland", "--virtual-monitor", f"{WIDTH}x{HEIGHT}",
                f"--wayland-display={SOCKET}"]

    def settle(self):
        # It starts in the overview, which a program launched would close.
        overview = ["gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path", "/org/gnome/Shell",
                    "--method"]
        self.run(*overview, "org.freedesktop.DBus.Properties.Set", "org.gnome.Shell", "OverviewActive", "<false>",
                 check=True)
        wait_until(lambda: "false" in self.run(*overview, "org.freedesktop.DBus.Properties.Get", "org.gnome.Shell",
                                               "OverviewActive"), "gnome-shell to leave its overview")

    def shot_command(self):
        return [SYSTEM_PYTHON, os.path.join(HERE, "wayland", "compositor_shot.py"), "gnome"]


class Kde(Compositor):
    name = "kde"
    tools = ("kwin_wayland", "gdbus", SYSTEM_PYTHON)

    def compositor_env(self):
        return {"KWIN_FORCE_OWN_QPA": "1", "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1"}

    def settle(self):
        # KWin's screenshot service comes with its OpenGL compositing only;
        # KWin 6 (Debian 13) composites headless with OpenGL only on a GPU's
        # render node, and with QPainter where there is none.
        info = self.run("gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path", "/KWin", "--method",
                        "org.kde.KWin.supportInformation", check=True)
        if "Compositing Type: QPainter" in info:
            raise unittest.SkipTest("kde cannot be judged here: with no GPU render node KWin composites with QPainter, "
                                    "which has no screenshot service to take its screen from")

    def command(self):
        kwin = shutil.which("kwin_wayland")
        return [loader_of(kwin), kwin, "--virtual", "--xwayland", "--width", str(WIDTH), "--height", str(HEIGHT),
                "--socket", SOCKET]

    def shot_command(self):
        return [SYSTEM_PYTHON, os.path.join(HERE, "wayland", "compositor_shot.py"), "kwin"]


class Sway(Compositor):
    name = "sway"
    user = "nobody"  # sway refuses root
    tools = ("sway", "grim", "xhost")

    def compositor_env(self):
        return {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1"}

    def command(self):
        config = os.path.join(self.runtime, "sway.config")
        shutil.copy(os.path.join(HERE, "wayland", "sway.config"), config)
        os.chmod(config, 0o644)
        return ["sway", "-c", config]

    def let_root_in(self):
        # What a program started in a sway session has: its socket.
        self.env["SWAYSOCK"] = os.path.join(self.runtime, next(f for f in os.listdir(self.runtime)
                                                               if f.startswith("sway-ipc.")))
        # XWayland runs as sway's user and takes no one else's clients.
        wait_until(lambda: subprocess.run(["xhost", "+si:localuser:root"], env=self.env, user=self.user,
                                          capture_output=True, timeout=20).returncode == 0,
                   "sway's XWayland to let root's clients in", START_TIMEOUT)

    def shot_command(self):
        return ["grim", "-t", "ppm", "-"]

    def swaymsg(self, *words):
        """A message to sway, as swaymsg or a key binding gives it."""
        return self.run("swaymsg", *words, check=True)

    def close_window(self, window):
        # sway draws no close button, and its X window manager ignores a
        # request to close: its own kill asks the window to close.
        self.swaymsg(f"[id={int(window, 16)}] kill")

    def move_window(self, window, x, y):
        # sway centres a floating X window on every configure request; its
        # own move goes by the frame, the inner area that far further in.
        inner_x, inner_y = self.geometry(window)[:2]
        frame = self.node_of(int(window, 16))["rect"]
        to = (frame["x"] + x - inner_x, frame["y"] + y - inner_y)
        self.swaymsg(f"[id={int(window, 16)}] move absolute position {to[0]} {to[1]}")

    def node_of(self, window):
        """sway's container of an X window, from its tree."""
        nodes = [json.loads(self.swaymsg("-r", "-t", "get_tree"))]
        while nodes:
            node = nodes.pop()
            if node.get("window") == window:
                return node
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        raise DesktopError(f"sway has no container for window {window:#x}")


SETUPS = {desktop.name: desktop for desktop in (Gnome, Kde, Sway)}
