#!/usr/bin/env python3
"""Packs the Windows game into a zip a player unpacks and double-clicks.

    make_zip.py OUT.zip FOLDER EPOCH DEST=SOURCE...

Every DEST (a path inside FOLDER, with /) takes the file SOURCE, or every
file under SOURCE when it is a directory. The zip is the same bytes for the
same inputs: entries sorted, one timestamp (EPOCH, seconds), fixed modes,
and an exe's link time (which strip writes in anew) zeroed.
Texts get Windows line ends and a .txt ending so a double-click opens them in
Notepad; README.txt also gets a byte order mark so older Notepads read its
Russian as UTF-8.
"""
import os
import sys
import time
import zipfile

BINARY_SUFFIXES = (".exe", ".dll", ".ttf", ".ico", ".gif")


def entries(pairs):
    for pair in pairs:
        dest, source = pair.split("=", 1)
        if os.path.isdir(source):
            for base, _, files in os.walk(source):
                for name in files:
                    path = os.path.join(base, name)
                    yield dest + "/" + os.path.relpath(path, source).replace(os.sep, "/"), path
        else:
            yield dest, source


def is_text(dest):
    return not dest.lower().endswith(BINARY_SUFFIXES)


def zip_name(dest):
    return dest if not is_text(dest) or dest.lower().endswith(".txt") else dest + ".txt"


def without_link_time(exe):
    """The exe with its PE header's TimeDateStamp zeroed and the header's
    checksum, which covers it, computed afresh."""
    header = int.from_bytes(exe[0x3C:0x40], "little")
    if exe[:2] != b"MZ" or exe[header:header + 4] != b"PE\0\0":
        sys.exit("make_zip: an .exe that is no PE file")
    checksum_at = header + 24 + 64
    exe = bytearray(exe)
    exe[header + 8:header + 12] = bytes(4)
    exe[checksum_at:checksum_at + 4] = bytes(4)
    padded = exe + bytes(len(exe) % 2)
    total = sum(memoryview(padded).cast("H"))
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    exe[checksum_at:checksum_at + 4] = (total + len(exe)).to_bytes(4, "little")
    return bytes(exe)


def content(dest, source):
    with open(source, "rb") as f:
        data = f.read()
    if dest.lower().endswith(".exe"):
        return without_link_time(data)
    if not is_text(dest):
        return data
    data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    if dest.endswith("README.txt") and not data.startswith(b"\xef\xbb\xbf"):
        data = b"\xef\xbb\xbf" + data
    return data


def main(out, folder, epoch, *pairs):
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]  # zip dates start in 1980
    files = sorted((zip_name(dest), dest, source) for dest, source in entries(pairs))
    names = [name for name, _, _ in files]
    if len(set(names)) != len(names):
        sys.exit("make_zip: a name is given twice")
    tmp = out + ".tmp"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name, dest, source in files:
            info = zipfile.ZipInfo(folder + "/" + name, stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0  # MS-DOS: no Unix modes for Explorer to puzzle over
            info.external_attr = 0x20  # "archive", as Windows' own zips have
            z.writestr(info, content(dest, source))
    os.replace(tmp, out)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
