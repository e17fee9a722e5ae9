#!/usr/bin/env bash
# The package's control fields and files: what apt and dpkg see.
source "$(dirname "$0")/common.sh"
need dpkg-deb dpkg md5sum file apt-get
deb=$(the_deb)
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = odnushka ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$VERSION" ] || fail "Version is '$(field Version)', the project's is $VERSION"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" == "Odnushka developers <"*">" ]] || fail "Maintainer is '$(field Maintainer)'"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "the description has no long part: $description"
if [ "$HAS_GAME" = 1 ]; then
  # computed from the libraries the game links, with versions
  depends=$(field Depends)
  for lib in libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0; do
    [[ ", $depends," == *", $lib ("* ]] || fail "Depends lacks a versioned $lib: $depends"
  done
fi

# apt takes it as it is, its dependencies all met on this system
out=$(apt-get install -s --no-install-recommends "$deb" 2>&1) || fail "apt-get install -s refuses the package: $out"
grep -q '^Inst odnushka ' <<<"$out" || fail "apt-get would not install odnushka: $out"
grep -q '^Inst ' <<<"$(grep -v '^Inst odnushka ' <<<"$out")" && fail "apt-get would pull in more packages: $(grep '^Inst ' <<<"$out")"

# the files: the installed tree under /usr, with the game in /usr/games
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/tree" || die "dpkg-deb -x failed"
expected=$(shared_files | sed 's:^:usr/:')
[ "$HAS_GAME" = 1 ] && expected+=$'\nusr/games/odnushka'
while read -r f; do
  [ -f "$root/tree/$f" ] || fail "the package lacks /$f"
done <<<"$expected"
[ ! -e "$root/tree/usr/bin" ] || fail "the package has /usr/bin: games go to /usr/games"
unexpected=$(cd "$root/tree" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$unexpected" ] || fail "the package puts files outside /usr: $unexpected"
if [ "$HAS_GAME" = 1 ] && [ -f "$root/tree/usr/games/odnushka" ]; then
  kind=$(file -b "$root/tree/usr/games/odnushka")
  [[ "$kind" == *"pie executable"*", stripped" ]] || fail "the packaged game is not a stripped PIE: $kind"
fi

# the checksums dpkg keeps match the files
dpkg-deb -e "$deb" "$root/control" || die "dpkg-deb -e failed"
(cd "$root/tree" && md5sum --quiet -c "$root/control/md5sums") || fail "md5sums do not match the files"
finish
