#!/usr/bin/env bash
# lintian finds no errors in the package; everything it says is shown.
source "$(dirname "$0")/common.sh"
need lintian
deb=$(the_deb)
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v '^running with root privileges'
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian reports errors"
finish
