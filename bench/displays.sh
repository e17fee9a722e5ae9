#!/usr/bin/env bash
# Start-up figures of the game on the displays players have, each on an Xvfb
# server of its own:
#   per colour depth: how frames reach the screen (the window surface, or
#     OpenGL where the surface has no pixel format), the time to the first
#     frame (fork until a pixel of the room shows, watched by first_pixel) and
#     peak RSS; or the game's message where it cannot draw;
#   without a session bus: the time to the first frame with
#     DBUS_SESSION_BUS_ADDRESS unset and HOME read-only, against a session with
#     a bus of its own. It tells something only where dbus-launch is installed
#     (dbus-x11), as on most desktops; as root, HOME is made read-only in a
#     mount namespace.
# Each time is the median of RUNS runs, after one warm-up run.
#
#   bench/displays.sh [BUILD_DIR]     (default: build; GAME=path picks another game)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-5}
game=$(realpath "${GAME:-$build/odnushka}") watch=$(realpath "$build/bench/first_pixel")
for f in "$game" "$watch"; do
  [ -x "$f" ] || { echo "displays: $f is missing; build the project first" >&2; exit 1; }
done
for tool in Xvfb xdotool dbus-daemon /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "displays: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done

tmp=$(mktemp -d)
xvfb=
stop_server() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; xvfb=; }
cleanup() { stop_server; rm -rf "$tmp"; }
trap cleanup EXIT

start_server() {  # depth
  : >"$tmp/display"
  Xvfb -displayfd 5 -screen 0 "1024x768x$1" -nolisten tcp -noreset 5>"$tmp/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  [ -s "$tmp/display" ] || { echo "displays: Xvfb did not start at $1 bits" >&2; exit 1; }
  export DISPLAY=:$(cat "$tmp/display")
}
unset WAYLAND_DISPLAY

# The room's back wall of the toilet alcove.
x=120 y=60 colour=C0C0C0
field() { sed -n "s/^$1=\([0-9.]*\).*/\1/p" "$2"; }
rss_mib() { awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$1"; }
median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
first_frame() {  # command...: "seconds rss" of one run
  "$watch" $x $y $colour 10 -- /usr/bin/time -v -o "$tmp/time" "$@" >"$tmp/watch" 2>"$tmp/stderr" || true
  echo "$(field first_frame_s "$tmp/watch") $(rss_mib "$tmp/time")"
}
runs_of() {  # command...: medians of "seconds rss" over the runs
  first_frame "$@" >/dev/null
  : >"$tmp/runs"
  for _ in $(seq "$runs"); do first_frame "$@" >>"$tmp/runs"; done
  echo "$(awk '$1 != "" {print $1}' "$tmp/runs" | median) $(awk '$2 != "" {print $2}' "$tmp/runs" | median)"
}
# How the game puts its frames on the screen, once it shows them; or why it
# cannot, in its own words.
path_used() {
  "$game" 2>"$tmp/message" & local pid=$!
  while kill -0 $pid 2>/dev/null && ! xdotool search --onlyvisible --name Form1 >/dev/null 2>&1; do sleep 0.05; done
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid || true
    echo "none: $(head -1 "$tmp/message")"
  elif grep -q 'libGLX' "/proc/$pid/maps"; then
    echo "OpenGL"
  else
    echo "window surface"
  fi
  kill -TERM $pid 2>/dev/null && wait $pid || true
}

echo "start-up by colour depth, median of $runs runs (1024x768, pixel $x,$y = #$colour)"
printf '  %-6s %-16s %16s %16s\n' depth path "first frame (s)" "peak RSS (MiB)"
for depth in 24 15 16 30 8; do
  start_server "$depth"
  path=$(path_used)
  if [[ $path == none:* ]]; then
    printf '  %-6s %s\n' "$depth" "$path"
  else
    read -r seconds rss < <(runs_of "$game")
    printf '  %-6s %-16s %16s %16s\n' "$depth" "$path" "$seconds" "$rss"
  fi
  stop_server
done

# Without a session bus, HOME read-only: as root in a mount namespace of its
# own; otherwise HOME is only made unwritable by its mode.
mkdir -p "$tmp/home"
no_bus=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR HOME="$tmp/home" "$game")
if [ "$(id -u)" = 0 ]; then
  no_bus=(unshare --mount sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' sh
          "$tmp/home" "${no_bus[@]}")
else
  chmod a-w "$tmp/home"
fi
with_bus=(env DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/bus" "$game")

echo
if [ -x /usr/bin/dbus-launch ]; then launcher="dbus-launch is installed"; else launcher="no dbus-launch: nothing to autolaunch"; fi
echo "start-up with and without a session bus, median of $runs runs, 24 bits ($launcher)"
start_server 24
dbus-daemon --session --address="unix:path=$tmp/bus" --fork --print-pid >"$tmp/bus.pid"
read -r bus_seconds _ < <(runs_of "${with_bus[@]}")
kill "$(cat "$tmp/bus.pid")"
read -r none_seconds _ < <(runs_of "${no_bus[@]}")
printf '  %-40s %10s\n' "first frame with a session bus (s)" "$bus_seconds"
printf '  %-40s %10s\n' "first frame without, HOME read-only (s)" "$none_seconds"
stop_server
