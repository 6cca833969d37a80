#!/bin/sh
# Builds the Windows edition into build-windows/ and packs build-windows/kiv-windows.zip: kiv.exe,
# kiv.dat, blankfix.exe, colorfix.exe and README.txt. kiv.dat comes from the Linux build in build/
# (built first when missing); the libraries from scripts/windows-deps.sh's cached prefix.
# Usage: scripts/windows.sh
# Exits 77 with a message when mingw-w64 is not installed or the library sources cannot be fetched.
set -eu
cd "$(dirname "$0")/.."
readonly SKIP=77
readonly OUT=build-windows
readonly ZIP=$OUT/kiv-windows.zip
readonly STAMPS=tools/patchers/edition_stamps.h

for tool in x86_64-w64-mingw32-g++ x86_64-w64-mingw32-windres zip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "windows: SKIP: $tool is not installed (Debian packages g++-mingw-w64-x86-64, zip)" >&2
    exit $SKIP
  fi
done
[ -f build/kiv.dat ] || scripts/build.sh build
status=0
deps_out=$(scripts/windows-deps.sh) || status=$?
[ "$status" = 0 ] || exit "$status"
prefix=$(printf '%s\n' "$deps_out" | tail -n 1)
cmake -S . -B "$OUT" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DKIV_WINDOWS_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$OUT" -j "${KIV_JOBS:-$(nproc)}"

stage=$OUT/zip-stage
rm -rf "$stage" "$ZIP"
mkdir -p "$stage"
cp "$OUT/kiv.exe" "$OUT/tools/blankfix/blankfix.exe" "$OUT/tools/colorfix/colorfix.exe" build/kiv.dat "$stage/"
# The players' README with Windows line ends.
sed 's/$/\r/' packaging/windows/README.txt >"$stage/README.txt"
# colorfix registers the game's link time stamp: the packed executable must carry colorfix's value.
python3 cmake/pe_stamp.py check "$stage/kiv.exe" "$STAMPS" kMainEditionStamp
for tool in blankfix colorfix; do python3 cmake/pe_stamp.py read "$stage/$tool.exe" | grep -q ' 0x8664$'; done
(cd "$stage" && TZ=UTC zip -q -X -D "../$(basename "$ZIP")" kiv.exe kiv.dat blankfix.exe colorfix.exe README.txt)
echo "windows: $ZIP"
