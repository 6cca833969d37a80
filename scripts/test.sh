#!/bin/sh
# Builds everything and runs every test; then the unit and demo tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan), and every fuzzer for a few seconds (build-fuzz, skipped
# without clang).
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/build.sh build
# The Windows edition (build-windows/ and its zip) for the wine tests; skipped without mingw-w64.
status=0
scripts/windows.sh || status=$?
[ "$status" = 0 ] || [ "$status" = 77 ] || exit "$status"
(cd build && ctest --output-on-failure -j "$(nproc)")

# The sanitizer build: any report fails its test. The end-to-end and wine suites run in the plain build
# only (they drive the real programs, slowly). A slow unwinder gives leak reports their whole stack, so
# the suppressions can name the system library entry points. The agreement table replays what the content
# suite already plays under the sanitizers, three times over; it runs in the plain build only.
. scripts/sanitizers.sh
scripts/build.sh build-asan -DKIV_SANITIZE=ON
(cd build-asan && ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
  ctest --output-on-failure -j "$(nproc)" -E '^e2e_|_wine$|^agreement\.')

scripts/fuzz.sh
