#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the tree a desktop and a
# software centre read: files, icons, menu entry, AppStream data, licences,
# and the hardening of the installed game.
source "$(dirname "$0")/common.sh"
need cmake file convert compare desktop-file-validate appstreamcli readelf
prefix=$WORK/install-tree
rm -rf "$prefix"
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || die "cmake --install failed"

# --- the files
expected=$(shared_files)
[ "$HAS_GAME" = 1 ] && expected+=$'\nbin/odnushka'
while read -r f; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done <<<"$expected"
unexpected=$(cd "$prefix" && find . -mindepth 1 -maxdepth 1 ! -name bin ! -name share)
[ -z "$unexpected" ] || fail "installed outside bin/ and share/: $unexpected"
[ "$HAS_GAME" = 1 ] && { [ -x "$prefix/bin/odnushka" ] || fail "bin/odnushka is not executable"; }
for f in Comfortaa-Bold.LICENSE DejaVuSans.LICENSE ms_sans_serif.LICENSE LGPL-2.1.txt; do
  cmp -s "$SOURCE_DIR/assets/fonts/$f" "$prefix/share/doc/odnushka/$f" || fail "$f differs from assets/fonts/$f"
done
cmp -s "$SOURCE_DIR/LICENSE" "$prefix/share/doc/odnushka/LICENSE" || fail "LICENSE differs from the game's"

# --- the icons: each size is the window icon blown up by a whole factor
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert "$WINDOW_ICON[0]" "$tmp/ico16.png" && convert "$WINDOW_ICON[1]" "$tmp/ico32.png" ||
  die "ImageMagick cannot read $WINDOW_ICON"
for s in $ICON_SIZES; do
  png=$prefix/share/icons/hicolor/${s}x${s}/apps/odnushka.png
  [ -f "$png" ] || continue
  kind=$(file -b "$png")
  [[ "$kind" == "PNG image data, $s x $s, 8-bit/color RGBA"* ]] || fail "${s}x${s} icon is $kind"
  for ref in 16 32; do
    [ $((s % ref)) -eq 0 ] || continue
    diff=$(convert "$png" -sample "${ref}x${ref}" png:- | compare -metric AE - "$tmp/ico$ref.png" null: 2>&1)
    [ "$diff" = 0 ] || fail "${s}x${s} icon sampled down to $ref differs from the window icon's $ref image in $diff pixels"
    # nearest-neighbour: blowing the small image up gives the icon exactly
    diff=$(convert "$tmp/ico$ref.png" -scale "${s}x${s}" png:- | compare -metric AE - "$png" null: 2>&1)
    [ "$diff" = 0 ] || fail "${s}x${s} icon is not the $ref image scaled nearest-neighbour ($diff pixels off)"
  done
  alpha=$(convert "$png" -format '%[fx:minima.a] %[fx:maxima.a] %[fx:p{0,0}.a]' info:)
  [ "$alpha" = "0 1 0" ] || fail "${s}x${s} icon should be opaque inside, see-through at the corner: alpha min, max, corner = $alpha"
done

# --- the menu entry
desktop=$prefix/share/applications/odnushka.desktop
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate says: $out"
  for line in 'Type=Application' 'Name=Odnushka' 'Name[ru]=Однушка' 'Exec=odnushka' 'Icon=odnushka' \
    'Terminal=false' 'Categories=Game;Simulation;'; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
  done
  grep -q '^Comment=.' "$desktop" && grep -q '^Comment\[ru\]=.' "$desktop" ||
    fail "the desktop entry needs a comment in English and in Russian"
fi

# --- the AppStream data
metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml
if [ -f "$metainfo" ]; then
  # Without a home page the metainfo honestly names none. AppStream 1.0 warns
  # about that, and lets exactly this warning be lowered for a component that
  # really has no home page; 0.16 does not know the warning. Every other
  # warning still fails.
  validate=(--no-net)
  if [ -z "$HOMEPAGE_URL" ] && [[ "$(appstreamcli --version)" != *"version: 0."* ]]; then
    validate+=(--override=url-homepage-missing=info)
  fi
  appstreamcli validate "${validate[@]}" "$metainfo" || fail "appstreamcli validate ${validate[*]} failed"
  appstreamcli validate-tree "${validate[@]}" "$prefix" || fail "appstreamcli validate-tree ${validate[*]} failed"
  if [ -n "$HOMEPAGE_URL" ]; then
    grep -qF "<url type=\"homepage\">$HOMEPAGE_URL</url>" "$metainfo" || fail "the metainfo lacks the home page $HOMEPAGE_URL"
  fi
  grep -qF "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo's id is not $APP_ID"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ -f "$prefix/share/applications/$launchable" ] || fail "the metainfo launches '$launchable', which is not installed"
  newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1)
  [ "$newest" = "<release version=\"$VERSION\"" ] ||
    fail "the newest release in packaging/odnushka.metainfo.xml should be $VERSION, is: $newest"
  grep -q '<screenshot type="default">' "$metainfo" && grep -q '<image type="source">https://[^<]*room.png</image>' "$metainfo" ||
    fail "the metainfo needs the room screenshot"
  grep -q '<p xml:lang="ru">' "$metainfo" || fail "the metainfo's description has no Russian"
fi

# --- the changelog and the manual carry this version
doc=$prefix/share/doc/odnushka
if [ -f "$doc/changelog.gz" ]; then
  head=$(zcat "$doc/changelog.gz" | sed -n 1p)
  [[ "$head" == "odnushka ($VERSION) "* ]] || fail "packaging/changelog should open with version $VERSION: $head"
fi
if [ -f "$prefix/share/man/man6/odnushka.6.gz" ]; then
  title=$(zcat "$prefix/share/man/man6/odnushka.6.gz" | sed -n 1p)
  [[ "$title" == *"\"odnushka $VERSION\""* ]] || fail "the manual page does not carry version $VERSION: $title"
fi

# --- the hardening of the installed game
game=$prefix/bin/odnushka
if [ "$HAS_GAME" = 1 ] && [ -f "$game" ]; then
  header=$(readelf -h "$game")
  grep -q 'Type: *DYN' <<<"$header" || fail "the game is not a position-independent executable"
  dynamic=$(readelf -d "$game")
  ! grep -qE 'RPATH|RUNPATH' <<<"$dynamic" || fail "the game carries a run path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
  grep -qE 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "the game is not linked with -z now"
  segments=$(readelf -lW "$game")
  grep -q GNU_RELRO <<<"$segments" || fail "the game has no RELRO segment"
  symbols=$(readelf --dyn-syms -W "$game")
  grep -q ' __stack_chk_fail' <<<"$symbols" || fail "the game is built without the stack protector"
  for lib in $(ldd "$game" | sed -n 's/.*=> \([^ ]*\) .*/\1/p'); do
    case $lib in
      /lib/* | /usr/lib/* | /lib64/*) ;;
      *) fail "the game loads $lib from outside the system's library folders" ;;
    esac
  done
  # every source that goes into the game is compiled hardened; fortifying
  # needs the optimiser and stays out of sanitized builds
  cache=$BUILD_DIR/CMakeCache.txt
  flags='-fstack-protector-strong'
  if grep -qxE 'CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo|MinSizeRel)' "$cache" &&
    ! grep -qx 'ODNUSHKA_SANITIZE:BOOL=ON' "$cache"; then
    flags+=' -D_FORTIFY_SOURCE=2'
  fi
  unhardened=$(awk -v src="$SOURCE_DIR/src/" -v flags="$flags" '
    /"command":/ { cmd = $0 }
    /"file":/ && index($0, src) && /\.cpp"/ {
      n = split(flags, f, " ")
      for (i = 1; i <= n; i++) if (!index(cmd, " " f[i] " ")) { print $0; break }
    }' "$BUILD_DIR/compile_commands.json")
  [ -z "$unhardened" ] || fail "compiled without $flags: $unhardened"
fi
finish
