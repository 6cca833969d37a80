#!/bin/sh
# The soak run: kivreplay built with AddressSanitizer and UndefinedBehaviorSanitizer (build-soak) replays
# random-input demos of every stage of the pack in every game mode, at the heaviest effects settings, in
# parallel, until at least a million ticks have run; prints the ticks, the peak things and particles, the
# wall time and every problem (its demo is kept under build-soak/soak/problems/). See docs/SOAK.md.
# Usage: scripts/soak.sh [TOTAL_TICKS] (default 1000000). SOAK_JOBS (8) runs at a time, SOAK_TIMEOUT (300)
# seconds allowed for one run.
set -eu
cd "$(dirname "$0")/.."
dir=build-soak
log=/tmp/kiv-soak-build.$$.log
if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_SANITIZE=ON -DKIV_TESTS=OFF &&
  cmake --build "$dir" -j4 --target kivreplay content; } >"$log" 2>&1; then
  cat "$log"
  exit 1
fi
rm -f "$log"

# Any sanitizer report ends its run with a non-zero exit and the report on stderr.
. scripts/sanitizers.sh
export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
exec python3 -B tests/content/soak.py --replay "$dir/tools/kivreplay/kivreplay" --build "$dir" --out "$dir/soak" \
  --total-ticks "${1:-1000000}" --jobs "${SOAK_JOBS:-8}" --timeout "${SOAK_TIMEOUT:-300}"
