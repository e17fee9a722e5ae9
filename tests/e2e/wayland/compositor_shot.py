"""The composited screen as a Wayland compositor's own screenshot service
gives it, written to stdout as a binary PPM. XWayland's root has no
contents, so xwd cannot take it.

Run with Debian's python3 (python3-gi), on the compositor's session bus:
    compositor_shot.py gnome|kwin
"""

import os
import subprocess
import sys
import tempfile
import threading

from gi.repository import Gio, GLib


def gnome(bus):
    # gnome-shell takes screenshots only for the tools it knows, by the bus
    # name they own.
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                  GLib.Variant("(su)", ("org.gnome.Screenshot", 4)), None, Gio.DBusCallFlags.NONE, -1, None)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "shot.png")
        bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                      "Screenshot", GLib.Variant("(bbs)", (False, False, path)), None, Gio.DBusCallFlags.NONE, -1,
                      None)
        return subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True).stdout


def kwin(bus):
    # KWin writes the pixels into a pipe, read meanwhile (it may fill the
    # pipe before it answers), and says their layout; on a little-endian
    # machine each is B, G, R, A.
    read_end, write_end = os.pipe()
    data = bytearray()

    def read_all():
        with os.fdopen(read_end, "rb") as pipe:
            while chunk := pipe.read(1 << 20):
                data.extend(chunk)

    reader = threading.Thread(target=read_all)
    reader.start()
    fds = Gio.UnixFDList.new()
    fds.append(write_end)
    os.close(write_end)
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
        GLib.Variant("(a{sv}h)", ({}, 0)), None, Gio.DBusCallFlags.NONE, -1, fds, None)
    for fd in fds.steal_fds():  # the list's copy would keep the pipe open
        os.close(fd)
    reader.join()
    layout = reply.unpack()[0]
    width, height, stride = layout["width"], layout["height"], layout["stride"]
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = data[y * stride:y * stride + width * 4]
        out = memoryview(rgb)[y * width * 3:(y + 1) * width * 3]
        out[0::3], out[1::3], out[2::3] = row[2::4], row[1::4], row[0::4]
    return f"P6 {width} {height} 255\n".encode() + bytes(rgb)


if __name__ == "__main__":
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    sys.stdout.buffer.write({"gnome": gnome, "kwin": kwin}[sys.argv[1]](bus))
