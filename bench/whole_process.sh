#!/usr/bin/env bash
# Whole-process figures of the game against the floor program, on an Xvfb
# server of their own (-noreset, so no run pays for a server reset):
#   time to first frame: from fork until a pixel of the room picture is on the
#     display, watched by first_pixel; the floor also exits right after its
#     frame, so its wall time to exit is given too;
#   peak RSS: /usr/bin/time -v of each process;
#   idle CPU: CPU time the game spends over 10 s after start-up (all threads).
# Each figure is the median of RUNS runs, after one warm-up run of each.
#
#   bench/whole_process.sh [BUILD_DIR]     (default: build)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-5}
game=$build/odnushka floor=$build/bench/floor watch=$build/bench/first_pixel
for f in "$game" "$floor" "$watch"; do
  [ -x "$f" ] || { echo "whole_process: $f is missing; build the project first" >&2; exit 1; }
done
for tool in Xvfb xdotool xwd convert /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "whole_process: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done

tmp=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || { echo "whole_process: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$tmp/display")
unset WAYLAND_DISPLAY

# A pixel of the room picture, where both programs draw the same colour.
x=120 y=60
"$game" & pid=$!
xdotool search --sync --onlyvisible --name Form1 >/dev/null
sleep 1
colour=$(xwd -root -silent | convert xwd:- -crop 1x1+$x+$y -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1 | tr -d '#')
kill -TERM $pid
wait $pid || { echo "whole_process: the game did not end cleanly on SIGTERM (status $?)" >&2; exit 1; }
[ -n "$colour" ] && [ "$colour" != 000000 ] || { echo "whole_process: the room picture is not at $x,$y" >&2; exit 1; }

field() { sed -n "s/^$1=\([0-9.]*\).*/\1/p" "$2"; }
rss_mib() { awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$1"; }
wall_s() { awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; printf "%.3f", s}' "$1"; }
cpu_s() { awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END {printf "%.3f", u + s}' "$1"; }
median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure_floor() {
  "$watch" $x $y "$colour" 10 -- /usr/bin/time -v -o "$tmp/time" "$floor" >"$tmp/watch"
  echo "$(field first_frame_s "$tmp/watch") $(wall_s "$tmp/time") $(rss_mib "$tmp/time")"
}
measure_game() {
  "$watch" $x $y "$colour" 10 -- /usr/bin/time -v -o "$tmp/time" "$game" >"$tmp/watch"
  [ "$(field exit_status "$tmp/watch")" = 0 ] || { echo "whole_process: the game did not end cleanly on SIGTERM" >&2; exit 1; }
  echo "$(field first_frame_s "$tmp/watch") $(wall_s "$tmp/time") $(rss_mib "$tmp/time")"
}

measure_floor >/dev/null
measure_game >/dev/null
: >"$tmp/floor" ; : >"$tmp/game"
for _ in $(seq "$runs"); do
  measure_floor >>"$tmp/floor"
  measure_game >>"$tmp/game"
done

"$watch" --idle 10 $x $y "$colour" 10 -- /usr/bin/time -v -o "$tmp/idle_time" "$game" >"$tmp/idle"
idle=$(field idle_cpu_s "$tmp/idle")

col() { awk -v c="$1" '$c != "" {print $c}' "$2" | median; }
floor_seen=$(col 1 "$tmp/floor") floor_wall=$(col 2 "$tmp/floor") floor_rss=$(col 3 "$tmp/floor")
game_first=$(col 1 "$tmp/game") game_rss=$(col 3 "$tmp/game")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else print "n/a"}'; }

echo "whole-process figures, median of $runs runs (display $DISPLAY, pixel $x,$y = #$colour)"
printf '  %-34s %10s %10s %8s\n' "" floor game ratio
printf '  %-34s %10s %10s %8s\n' "time to first frame seen (s)" "${floor_seen:-n/a}" "$game_first" "$(ratio "$game_first" "$floor_seen")"
printf '  %-34s %10s %10s %8s\n' "floor: start to exit after frame (s)" "$floor_wall" "" "$(ratio "$game_first" "$floor_wall")"
printf '  %-34s %10s %10s %8s\n' "peak RSS (MiB)" "$floor_rss" "$game_rss" "$(ratio "$game_rss" "$floor_rss")"
printf '  %-34s %10s %10s\n' "game CPU over 10 idle s (s)" "" "$idle"
printf '  %-34s %10s %10s\n' "game CPU start-up + 11 s (s)" "" "$(cpu_s "$tmp/idle_time")"
