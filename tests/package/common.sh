# Shared by the package tests: the build's facts and a way to count failures
# so one run reports every broken check, not just the first.
set -uo pipefail
# shellcheck source=/dev/null
source "$1"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
die() {
  echo "FAIL: $*" >&2
  exit 1
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || die "$tool is missing: run scripts/install-deps"
  done
}
the_deb() {
  local found=("$WORK"/deb/odnushka_"$VERSION"_*.deb)
  [ -f "${found[0]}" ] || die "no package in $WORK/deb: the deb_build test makes it"
  echo "${found[0]}"
}
# The files under share/ that every install lays out, icons included.
shared_files() {
  echo share/applications/odnushka.desktop
  echo "share/metainfo/$APP_ID.metainfo.xml"
  echo share/man/man6/odnushka.6.gz
  for f in LICENSE README.md copyright changelog.gz Comfortaa-Bold.LICENSE DejaVuSans.LICENSE \
    ms_sans_serif.LICENSE LGPL-2.1.txt; do
    echo "share/doc/odnushka/$f"
  done
  for s in $ICON_SIZES; do echo "share/icons/hicolor/${s}x${s}/apps/odnushka.png"; done
}
