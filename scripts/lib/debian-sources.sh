# The one recipe for static libraries built from Debian's own source
# packages, shared by scripts/web-deps and scripts/windows-deps; sourced, not
# run. A script sets, then calls build_prefix:
#
#   name        web-deps, windows-deps: its log prefix and cache folder
#   libraries   "source-package binary-package library licence-files..."
#   configure   a function running cmake's configure step with what its
#               target needs (emcmake, or a toolchain file) and the options given
#   key_extras  a function printing what else the build depends on (the
#               compiler's version)
#   build_all   a function building every library with cmake_build
#
# The prefix is ${ODNUSHKA_CACHE:-$HOME/.cache/odnushka}/<name>/<key>, the
# key hashing the source versions, key_extras and the recipe, so a new Debian
# upload or a changed recipe builds afresh and anything else is reused at
# once; one build at a time, under a lock. The versions are those installed,
# as the Linux build links them, or else the archive's. Each library's
# licences go to share/licenses/<library>/, beside Debian's copyright file as
# debian-copyright. Prints the prefix as the last line; --print-prefix prints
# it without building.

log() { echo "$name: $*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The version of the source package a binary package was built from.
source_version() {
  local installed
  installed=$(dpkg-query -W -f='${db:Status-Abbrev}${source:Version}' "$1" 2>/dev/null || true)
  if [ "${installed:0:2}" = ii ]; then
    echo "${installed:3}"
    return
  fi
  apt-cache show --no-all-versions "$1" | awk '
    /^Source:/ && $3 != "" { gsub(/[()]/, "", $3); src = $3 }
    /^Version:/ { ver = $2 }
    END { print (src != "" ? src : ver) }'
}

# 2.26.5+dfsg-1 is 2.26.5 upstream.
upstream_version() { source_version "$1" | sed 's/^[0-9]*://; s/[+~-].*//'; }

# apt-get source needs deb-src entries; copy the machine's own deb entries.
add_deb_src() {
  log "adding deb-src entries beside the machine's apt sources"
  local dir=/etc/apt/sources.list.d
  if [ -f $dir/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' $dir/debian.sources | as_root tee $dir/odnushka-deb-src.sources >/dev/null
  fi
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | as_root tee $dir/odnushka-deb-src.list >/dev/null
  fi
  as_root apt-get -o DPkg::Lock::Timeout=900 update -qq >&2
}

fetch_sources() {
  local wanted=() entry src bin
  for entry in "${libraries[@]}"; do
    read -r src bin _ <<<"$entry"
    wanted+=("$src=$(source_version "$bin")")
  done
  if ! apt-get source -qq -o APT::Sandbox::User=root --only-source "${wanted[@]}" >/dev/null 2>&1; then
    add_deb_src
    apt-get source -qq -o APT::Sandbox::User=root --only-source "${wanted[@]}" >/dev/null
  fi
}

# source_dir <source package>: where apt-get source unpacked it.
source_dir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# cmake_build <source package> <cmake options...>
cmake_build() {
  local dir started=$SECONDS
  dir=$(source_dir "$1")
  shift
  configure -S "$dir" -B "$dir/build-$name" -G "Unix Makefiles" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/build.log" 2>&1 \
    && cmake --build "$dir/build-$name" -j"$(nproc)" >>"$dir/build.log" 2>&1 \
    && cmake --install "$dir/build-$name" >>"$dir/build.log" 2>&1 \
    || { tail -40 "$dir/build.log" >&2; log "$(basename "$dir") failed; log: $dir/build.log"; exit 1; }
  log "$(basename "$dir") built in $((SECONDS - started)) s"
}

# SDL2_ttf and SDL2_image install no pkg-config file from a static-only CMake
# build. Everything here is static, so what they need goes in Requires, not
# Requires.private: a plain `pkg-config --libs` links it all, as --static does.
# write_pc <library> <binary package> <description> <required modules>
write_pc() {
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $3
Version: $(upstream_version "$2")
Requires: $4
Libs: -L\${libdir} -l$1
Cflags: -I\${includedir}/SDL2
PC
}

copy_licences() {
  local entry src name_ files dir
  for entry in "${libraries[@]}"; do
    read -r src _ name_ files <<<"$entry"
    [ -n "$files" ] || continue  # built for the tests only; nothing of it ships
    dir=$(source_dir "$src")
    mkdir -p "$prefix/share/licenses/$name_"
    for f in $files; do cp "$dir/$f" "$prefix/share/licenses/$name_/"; done
    cp "$dir/debian/copyright" "$prefix/share/licenses/$name_/debian-copyright"
  done
}

build_prefix() {
  local cache=${ODNUSHKA_CACHE:-$HOME/.cache/odnushka}/$name key entry src bin
  key=$({
    for entry in "${libraries[@]}"; do
      read -r src bin _ <<<"$entry"
      echo "$src $(source_version "$bin")"
    done
    key_extras
    sha256sum "$recipe" "${BASH_SOURCE[0]}" | cut -d' ' -f1
  } | sha256sum | cut -c1-16)
  prefix=$cache/$key
  if [ "${1:-}" = --print-prefix ]; then
    echo "$prefix"
    return
  fi
  mkdir -p "$cache"
  exec 9>"$cache/.lock"
  flock 9
  if [ ! -f "$prefix/.complete" ]; then
    local started=$SECONDS
    log "building into $prefix"
    work=$cache/work-$key
    rm -rf "$prefix" "$work"
    mkdir -p "$work" "$prefix/lib/pkgconfig"
    (cd "$work" && fetch_sources)
    build_all
    copy_licences
    rm -rf "$work"
    touch "$prefix/.complete"
    log "built in $((SECONDS - started)) s"
  fi
  echo "$prefix"
}
