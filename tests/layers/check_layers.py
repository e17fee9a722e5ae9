"""The layers' arrows run one way: every include in src/ is checked against
what its folder may see.

    app -> game -> toolkit,  app -> platform -> toolkit,  app -> assets

Run: python3 check_layers.py PATH/TO/src
"""

import os
import re
import sys

# Folder (relative to src/) -> the folders its files may include from. A
# file may always include from its own folder and from the standard library
# and the libraries it links.
ALLOWED = {
    "toolkit": {"toolkit"},
    "toolkit/render": {"toolkit"},
    "assets": {"assets", "toolkit/font.h"},
    "game": {"game", "toolkit"},
    "platform/headless": {"platform/headless", "toolkit"},
    "platform/codec": {"platform/codec", "toolkit"},
    "platform/sdl": {"platform/sdl", "platform/codec", "toolkit"},
    "platform/web": {"platform/web", "platform/sdl", "platform/codec", "toolkit"},
    "app": {"app", "assets", "game", "platform", "toolkit"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(relative):
    best = None
    for layer in ALLOWED:
        if relative == layer or relative.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def wrong_includes(src):
    found = []
    for root, _, files in os.walk(src):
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
