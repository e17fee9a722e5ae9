"""The layers' arrows run one way: every include in src/ is checked against
what its folder may see.

    app -> game -> toolkit,  app -> platform -> toolkit,  app -> assets

Run: python3 check_layers.py PATH/TO/src
"""

import os
import re
import sys

# Folder (relative to src/) -> the folders its files may include from. A
# file may always include from its own folder, and with angle brackets from
# the standard library and the libraries it links; but for the layers in
# STANDARD_ONLY, which link none.
ALLOWED = {
    "toolkit": {"toolkit"},
    "toolkit/render": {"toolkit"},
    "assets": {"assets", "toolkit/font.h"},
    "game": {"game", "toolkit"},
    "platform/headless": {"platform/headless", "toolkit"},
    "platform/codec": {"platform/codec", "toolkit"},
    "platform/sdl": {"platform/sdl", "platform/codec", "toolkit"},
    "platform/text": {"platform/text", "toolkit"},
    "platform/web": {"platform/web", "platform/codec", "toolkit"},
    "app": {"app", "assets", "game", "platform", "toolkit"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLE_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>")

# What the game and its toolkit see of the world: no SDL, no pixels' libraries.
STANDARD_ONLY = {"toolkit", "toolkit/render", "assets", "game"}
STANDARD_HEADERS = {
    "algorithm", "any", "array", "atomic", "bit", "bitset", "cassert", "cctype", "cerrno", "cfloat", "charconv",
    "chrono", "cinttypes", "climits", "cmath", "compare", "concepts", "cstddef", "cstdint", "cstdio", "cstdlib",
    "cstring", "ctime", "deque", "exception", "filesystem", "format", "functional", "initializer_list", "iomanip",
    "ios", "iosfwd", "iostream", "istream", "iterator", "limits", "list", "map", "memory", "mutex", "new",
    "numbers", "numeric", "optional", "ostream", "queue", "random", "ranges", "ratio", "set", "span", "sstream",
    "stack", "stdexcept", "string", "string_view", "system_error", "tuple", "type_traits", "typeinfo",
    "unordered_map", "unordered_set", "utility", "variant", "vector",
}


def layer_of(relative):
    best = None
    for layer in ALLOWED:
        if relative == layer or relative.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def wrong_includes(src):
    found = []
    for root, folders, files in os.walk(src):
        folders.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".c")):
                continue
            path = os.path.join(root, name)
            folder = os.path.relpath(root, src).replace(os.sep, "/")
            layer = layer_of(folder)
            if layer is None:
                found.append(f"{path}: a folder no layer owns")
                continue
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    angle = ANGLE_INCLUDE.match(line)
                    if angle and layer in STANDARD_ONLY and angle.group(1) not in STANDARD_HEADERS:
                        found.append(f"{path}:{number}: {layer} may include only the standard library, not <{angle.group(1)}>")
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    if "/" not in target:
                        continue  # beside the file itself
                    if not any(target == ok or target.startswith(ok + "/") for ok in ALLOWED[layer]):
                        found.append(f"{path}:{number}: {layer} may not include {target}")
    return found


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: check_layers.py PATH/TO/src")
    problems = wrong_includes(sys.argv[1])
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
