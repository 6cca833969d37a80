#!/bin/bash
# Fetches the Debian sources of Allegro 4.4, DUMB, libpng and zlib and cross-builds them for 64-bit
# Windows as static libraries into a cached prefix; prints the prefix on its last line.
#
# Usage: scripts/windows-deps.sh   (exits 77 when the sources cannot be fetched)
# The prefix is $KIV_WINDOWS_PREFIX, or ~/.cache/kiv-windows/<key> where the key is a hash of this
# script, the toolchain file and the compiler's version: a second run with the same key finds the
# finished prefix and fetches and builds nothing. The system's apt configuration is not touched: apt
# reads a private source list and keeps its lists and downloads in the work folder.
set -euo pipefail

readonly ROOT=$(cd "$(dirname "$0")/.." && pwd)
readonly TOOLCHAIN=$ROOT/cmake/mingw-w64.cmake
readonly TRIPLET=x86_64-w64-mingw32
readonly PACKAGES="zlib libpng1.6 allegro4.4 libdumb"
readonly SUITE=bookworm
readonly MIRROR=${KIV_DEBIAN_MIRROR:-http://deb.debian.org/debian}
readonly KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
readonly JOBS=${KIV_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
readonly DONE_MARK=.kiv-complete
readonly SKIP=77

for tool in $TRIPLET-gcc $TRIPLET-g++ $TRIPLET-ar cmake make apt-get sha256sum tar; do
  command -v "$tool" >/dev/null 2>&1 || { echo "windows-deps: $tool is not installed" >&2; exit 1; }
done
[ -f "$KEYRING" ] || { echo "windows-deps: $KEYRING is missing (package debian-archive-keyring)" >&2; exit 1; }

version_key() {
  { cat "$0" "$TOOLCHAIN"; $TRIPLET-gcc --version | head -n 1; } | sha256sum | cut -c1-16
}
prefix=${KIV_WINDOWS_PREFIX:-$HOME/.cache/kiv-windows/$(version_key)}
if [ -f "$prefix/$DONE_MARK" ]; then
  echo "windows-deps: using the cached prefix" >&2
  echo "$prefix"
  exit 0
fi
# Never build over a folder this script did not finish: it may be someone else's.
if [ -e "$prefix" ] && [ -n "$(ls -A "$prefix" 2>/dev/null)" ]; then
  echo "windows-deps: $prefix exists but is no finished prefix of this script; remove it or choose another" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kiv-windows-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
staging=$prefix.partial
rm -rf "$staging"
mkdir -p "$staging"/{include,lib} "$work"/{lists/partial,cache/archives/partial,src,build}

# apt with a private source list: the .dsc files it fetches are checked against the signed index.
cat >"$work/sources.list.d.sources" <<SOURCES
Types: deb-src
URIs: $MIRROR
Suites: $SUITE
Components: main
Signed-By: $KEYRING
SOURCES
apt_private() {
  apt-get -q -o Dir::Etc::SourceList="$work/sources.list.d.sources" -o Dir::Etc::SourceParts=/nonexistent \
    -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o Debug::NoLocking=1 \
    -o APT::Sandbox::User=root "$@"
}

# A source that cannot be fetched (no network, no such package) is a skip: exit 77 with the reason.
fetch_sources() {
  echo "windows-deps: fetching $PACKAGES" >&2
  apt_private -qq update >&2 || { echo "windows-deps: SKIP: apt cannot read $MIRROR" >&2; exit $SKIP; }
  cd "$work/src"
  local pkg
  for pkg in $PACKAGES; do
    # The Debian patch tarballs are not needed and may be missing from the mirror; the .dsc and the
    # upstream tarball must arrive, and are checked below.
    apt_private source --download-only "$pkg" >&2 || true
    ls "$pkg"_*.dsc >/dev/null 2>&1 || { echo "windows-deps: SKIP: source package $pkg not fetched" >&2; exit $SKIP; }
  done
  cd "$ROOT"
}

# Checks each upstream tarball against the size and SHA-256 its .dsc lists, then unpacks it.
verify_and_unpack() {
  local dsc=$1 line sum size name found=0
  while read -r sum size name; do
    case "$name" in *.orig.tar.*) ;; *) continue ;; esac
    [ -f "$work/src/$name" ] || { echo "windows-deps: $name was not fetched" >&2; exit 1; }
    [ "$(stat -c %s "$work/src/$name")" = "$size" ] || { echo "windows-deps: $name has the wrong size" >&2; exit 1; }
    echo "$sum  $work/src/$name" | sha256sum --check --quiet - || { echo "windows-deps: $name fails its checksum" >&2; exit 1; }
    tar -xf "$work/src/$name" -C "$work/src"
    found=1
  done < <(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc")
  [ $found = 1 ] || { echo "windows-deps: $dsc lists no upstream tarball" >&2; exit 1; }
  grep -m 1 '^Version: ' "$dsc" | sed 's/^Version: //' | sed "s/^/$(basename "$dsc" | cut -d_ -f1) /" >>"$staging/VERSIONS"
}

source_dir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1" | head -n 1; }

cmake_build() {
  local name=$1 src=$2
  shift 2
  cmake -S "$src" -B "$work/build/$name" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DKIV_WINDOWS_PREFIX="$staging" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_PREFIX_PATH="$staging" "$@" >/dev/null
  cmake --build "$work/build/$name" -j "$JOBS" >/dev/null
  cmake --install "$work/build/$name" >/dev/null
}

# Compiles C files in parallel into one static library: compile_archive LIBRARY FLAGS FILE...
compile_archive() {
  local library=$1 flags=$2 objects
  shift 2
  objects=$work/build/$(basename "$library" .a)
  mkdir -p "$objects"
  printf '%s\n' "$@" | xargs -P "$JOBS" -I{} sh -c \
    "$TRIPLET-gcc -O2 -ffp-contract=off $flags -c {} -o $objects/\$(basename {} .c).o"
  $TRIPLET-ar rcs "$library" "$objects"/*.o
}

build_zlib() {
  echo "windows-deps: building zlib" >&2
  local src
  src=$(source_dir 'zlib-*')
  compile_archive "$staging/lib/libz.a" "-I$src" "$src"/*.c
  cp "$src/zlib.h" "$src/zconf.h" "$staging/include/"
}

build_libpng() {
  echo "windows-deps: building libpng" >&2
  cmake_build libpng "$(source_dir 'libpng-*')" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$staging/lib/libz.a" -DZLIB_INCLUDE_DIR="$staging/include"
}

build_allegro() {
  echo "windows-deps: building Allegro" >&2
  cmake_build allegro "$(source_dir 'allegro-*')" -DSHARED=OFF -DWANT_EXAMPLES=OFF -DWANT_TOOLS=OFF \
    -DWANT_TESTS=OFF -DWANT_DOCS=OFF -DWANT_ALLEGROGL=OFF -DWANT_LOADPNG=OFF -DWANT_LOGG=OFF \
    -DWANT_JPGALLEG=OFF -DWANT_DOCS_INFO=OFF -DWANT_DOCS_MAN=OFF
}

# DUMB's own makefile asks questions; its sources build as two plain static libraries: the core
# (libdumb.a) and the Allegro glue (libaldmb.a).
build_dumb() {
  echo "windows-deps: building DUMB" >&2
  local src flags
  src=$(source_dir 'dumb-*')
  flags="-DALLEGRO_STATICLINK -I$src/include -I$staging/include"
  compile_archive "$staging/lib/libdumb.a" "$flags" "$src"/src/core/*.c "$src"/src/helpers/*.c "$src"/src/it/*.c
  compile_archive "$staging/lib/libaldmb.a" "$flags" "$src"/src/allegro/*.c
  cp "$src/include/dumb.h" "$src/include/aldumb.h" "$staging/include/"
}

start=$(date +%s)
fetch_sources
for dsc in "$work"/src/*.dsc; do verify_and_unpack "$dsc"; done
build_zlib
build_libpng
build_allegro
build_dumb
touch "$staging/$DONE_MARK"
rmdir "$prefix" 2>/dev/null || true
mv "$staging" "$prefix"
echo "windows-deps: built in $(($(date +%s) - start)) s" >&2
echo "$prefix"
