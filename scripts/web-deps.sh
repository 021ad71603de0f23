#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, SDL2_ttf, Bullet) for
# WebAssembly from Debian's source packages, with the same archive the machine already installs
# from, and keeps them in a cache outside the work tree: ${TY_WEB_CACHE:-~/.cache/throttle-yard-web}.
# Each library goes to <cache>/<package>-<version>/, so a second build reuses it and a new Debian
# version builds anew. Nothing is fetched from anywhere but Debian's archive.
#
# Prints the prefix folders, one per line, on standard output (the progress goes to stderr).
set -euo pipefail

cache="${TY_WEB_CACHE:-$HOME/.cache/throttle-yard-web}"
jobs="${TY_JOBS:-8}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
mkdir -p "$cache"
exec 8>"$cache/.lock"
flock 8

log() { echo "web-deps: $*" >&2; }

# apt with a private configuration: the machine's own archive as deb-src, its own lists, so the
# machine's apt set-up is left as it is.
apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")

prepare_apt() {
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local list="$apt_dir/sources.list.new"
  : >"$list"
  # deb822 files (Types/URIs/Suites/Components) and one-line lists alike.
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    awk '
      /^[ \t]*#/ { next }
      /^Types:/ { types = $0 } /^URIs:/ { uri = $2 } /^Suites:/ { $1 = ""; suites = $0 }
      /^Components:/ { $1 = ""; comps = $0 }
      /^$/ { flush() } END { flush() }
      function flush(  n, s, i) {
        if (uri != "" && types ~ /deb/) {
          n = split(suites, s, " ")
          for (i = 1; i <= n; i++) print "deb-src " uri " " s[i] comps
        }
        uri = ""; suites = ""; comps = ""; types = ""
      }' "$f" >>"$list"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] || continue
    sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}/deb-src \1/p' "$f" >>"$list"
  done
  if ! cmp -s "$list" "$apt_dir/sources.list" || [[ ! -f "$apt_dir/updated" ]]; then
    mv "$list" "$apt_dir/sources.list"
    log "reading Debian's source package lists"
    apt-get "${apt_opts[@]}" update >&2
    touch "$apt_dir/updated"
  else
    rm -f "$list"
  fi
}

# The archive's version of a source package.
source_version() {
  apt-cache "${apt_opts[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

# Unpacks a source package into <cache>/src/<name>-<version> and prints that folder.
unpack() {
  local name=$1 version=$2 dir="$cache/src/$1-$2"
  if [[ ! -f "$dir/.unpacked" ]]; then
    rm -rf "$dir" "$cache/src/dl-$name"
    mkdir -p "$cache/src/dl-$name"
    (cd "$cache/src/dl-$name" && apt-get "${apt_opts[@]}" source --download-only "$name=$version" >&2)
    local dsc
    dsc="$(ls "$cache/src/dl-$name"/*.dsc)"
    dpkg-source --no-check -x "$dsc" "$dir" >&2
    rm -rf "$cache/src/dl-$name"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

flags="-O2 -ffp-contract=off"

# build NAME PREFIXVAR CMAKE-ARGS...: configures, builds and installs one package once.
build() {
  local name=$1
  shift
  local version src prefix
  version="$(source_version "$name")"
  [[ -n "$version" ]] || { log "no source package '$name' in the archive"; exit 1; }
  prefix="$cache/$name-$version"
  if [[ ! -f "$prefix/.built" ]]; then
    src="$(unpack "$name" "$version")"
    log "building $name $version for WebAssembly"
    rm -rf "$prefix" "$src/build-web"
    emcmake cmake -S "$src" -B "$src/build-web" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_FIND_ROOT_PATH="$cache/prefixes" "$@" >&2
    cmake --build "$src/build-web" -j"$jobs" >&2
    cmake --install "$src/build-web" >&2
    touch "$prefix/.built"
  fi
  # One folder that links every built prefix, for the packages that find the others.
  mkdir -p "$cache/prefixes"
  ln -sfn "$prefix" "$cache/prefixes/$name"
  echo "$prefix"
}

prepare_apt
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DCMAKE_PREFIX_PATH="$cache/prefixes/libsdl2;$cache/prefixes/freetype"
build bullet -DBUILD_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_PYBULLET=OFF -DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF \
  -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF

# The C library's single-precision functions whose results differ between glibc (the desktop)
# and Emscripten's musl: built from Debian's glibc source so the physics gives the same bits in
# the page (docs/web.md). Only those files are unpacked from the source archive.
build_float_math() {
  local version prefix root shims
  version="$(source_version glibc)"
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  # The shim headers are part of the key: a change to them builds anew.
  shims="$(cat "$root"/web/libm/*.h | sha1sum | cut -c1-8)"
  prefix="$cache/glibc-float-math-$version-$shims"
  if [[ ! -f "$prefix/.built" ]]; then
    log "building glibc $version's float functions for WebAssembly"
    local dl="$cache/src/dl-glibc" src="$cache/src/glibc-float-math-$version"
    rm -rf "$dl" "$src" "$prefix"
    mkdir -p "$dl" "$src" "$prefix/lib"
    (cd "$dl" && apt-get "${apt_opts[@]}" source --download-only "glibc=$version" >&2)
    tar -xJf "$dl"/glibc_*.orig.tar.xz -C "$src" --strip-components=4 \
      --wildcards '*/sysdeps/ieee754/flt-32/*'
    rm -rf "$dl"
    local f objects=()
    for f in s_sinf s_cosf s_sincosf s_sincosf_data math_errf e_acosf e_asinf e_atan2f s_atanf \
      s_tanf k_tanf s_cbrtf s_tanhf s_expm1f; do
      emcc $flags -w -include math_private.h -I"$root/web/libm" -I"$src" -D__sinf=sinf \
        -D__cosf=cosf -D__sincosf=sincosf -D__cbrtf=cbrtf -D__tanhf=tanhf \
        -c "$src/$f.c" -o "$src/$f.o" >&2
      objects+=("$src/$f.o")
    done
    emar rcs "$prefix/lib/libglibc-float-math.a" "${objects[@]}"
    touch "$prefix/.built"
  fi
  echo "$prefix"
}
build_float_math
