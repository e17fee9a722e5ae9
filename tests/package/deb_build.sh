#!/usr/bin/env bash
# Builds the Debian package from this build, as `make package` does, into a
# folder of the tests' own; the other deb_* tests and lintian read it there.
source "$(dirname "$0")/common.sh"
need cpack dpkg-deb dpkg-shlibdeps
rm -rf "$WORK/deb"
cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/deb" >"$WORK/cpack.log" 2>&1 || {
  cat "$WORK/cpack.log" >&2
  die "cpack failed"
}
deb=$(the_deb)
echo "built $deb"
finish
