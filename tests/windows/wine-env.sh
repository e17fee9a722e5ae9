#!/usr/bin/env bash
# Runs a command with Wine set up for the Windows build's tests:
#
#   tests/windows/wine-env.sh BUILD_DIR COMMAND...
#
# - a private Wine prefix, BUILD_DIR/wineprefix, made on first use;
# - Wine's X11 driver unmanaged ("Managed"="N"): with it managed, Wine waits
#   about 2 s for a window manager on every window hide, and under openbox
#   the error box blanked the game's windows; the Linux build does neither;
# - 96 dpi (LogPixels), which Wine reads instead of the X server's;
# - a private Xvfb for the tests that open windows (the e2e tour starts
#   its own) and one wineserver kept alive for the whole run, so each of
#   the many test programs starts in a fraction of a second.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR COMMAND..." >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shift
for tool in wine wineboot wineserver Xvfb; do
  command -v "$tool" >/dev/null 2>&1 || { echo "wine-env: $tool is missing; run scripts/install-deps" >&2; exit 1; }
done

export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer prompts
export WINEARCH=win64
unset WAYLAND_DISPLAY

xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it down once it takes clients.
ready=$(mktemp -u)
mkfifo "$ready"
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$ready" >/dev/null 2>&1 &
xvfb_pid=$!
read -r number <"$ready"
rm -f "$ready"
export DISPLAY=:$number

if [ ! -f "$WINEPREFIX/.odnushka-ready" ]; then
  echo "wine-env: making the Wine prefix $WINEPREFIX" >&2
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/.odnushka-ready"
fi

# Wine's own services start with the first program and keep its output
# open: started here, without our pipes, they cannot hold a test's output.
wineserver -p
wineboot >/dev/null 2>&1 </dev/null
"$@"
