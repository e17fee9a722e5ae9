#!/usr/bin/env bash
# Unpacks the package into a throwaway root and starts the game from there
# under Xvfb: it must come up full screen in the room, status panel and all.
source "$(dirname "$0")/common.sh"
need dpkg-deb ldd Xvfb xwd convert
deb=$(the_deb)
root=$(mktemp -d)
xvfb_pid='' game_pid=''
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT

dpkg -x "$deb" "$root" || die "dpkg -x failed"
game=$root/usr/games/odnushka
[ -x "$game" ] || die "the package has no /usr/games/odnushka"
missing=$(ldd "$game" | grep 'not found')
[ -z "$missing" ] || die "the packaged game misses libraries: $missing"

# a display of its own: Xvfb picks a free number and writes it to fd 3. It
# must not reset when its last client leaves: a screenshot taken before the
# game connects would otherwise have the game refused while Xvfb starts over.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$root/display" 2>"$root/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$root/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || die "Xvfb did not start: $(cat "$root/xvfb.log")"
  sleep 0.1
done
display=:$(tr -d '[:space:]' <"$root/display")
[ "$display" != : ] || die "Xvfb told no display number"

mkdir -p "$root/home"
HOME=$root/home DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" >"$root/game.log" 2>&1 &
game_pid=$!

# the room: green need bars in the status panel, black around the flat,
# and the flat's picture at the top left
shot=$WORK/deb_runs_screen.png
seen=''
for _ in $(seq 120); do
  kill -0 "$game_pid" 2>/dev/null || die "the game quit: $(cat "$root/game.log")"
  if xwd -root -silent -display "$display" 2>/dev/null | convert xwd:- "png:$shot" 2>/dev/null; then
    seen=$(convert "$shot" -format '%[pixel:p{660,47}] %[pixel:p{660,63}] %[pixel:p{660,79}] %[pixel:p{790,10}] ' info: 2>/dev/null)
    seen+=$(convert "$shot" -crop 553x447+24+24 -format '%[fx:mean>0.2 && standard_deviation>0.1]' info: 2>/dev/null)
    [ "$seen" = 'srgb(0,192,0) srgb(0,192,0) srgb(0,192,0) srgb(0,0,0) 1' ] && break
  fi
  sleep 0.25
done
[ "$seen" = 'srgb(0,192,0) srgb(0,192,0) srgb(0,192,0) srgb(0,0,0) 1' ] ||
  fail "the screen never showed the room (bars at 660,47/63/79, black at 790,10, room drawn): last saw '$seen', see $shot"
finish
